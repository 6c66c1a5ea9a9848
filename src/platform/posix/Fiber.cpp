#include "winsys/Fiber.h"

#include <ucontext.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace torvin {

namespace {

// Handlers call into the simulated client and the window finders; a generous stack costs
// nothing until it is touched.
constexpr std::size_t kStackBytes = 1024 * 1024;
// Stacks of finished fibers kept for the next ones, so that a busy loop does not map and unmap a
// stack for every handler it runs on a fiber.
constexpr std::size_t kSpareStacks = 8;

class StackPool {
 public:
  ~StackPool() {
    for (void* stack : spare_) std::free(stack);
  }
  void* Take() {
    if (spare_.empty()) return std::malloc(kStackBytes);
    void* stack = spare_.back();
    spare_.pop_back();
    return stack;
  }
  void Give(void* stack) {
    if (spare_.size() < kSpareStacks) {
      spare_.push_back(stack);
    } else {
      std::free(stack);
    }
  }

 private:
  std::vector<void*> spare_;
};

thread_local StackPool stacks;

class ContextFiber final : public Fiber {
 public:
  explicit ContextFiber(std::function<void()> body) : body_(std::move(body)), stack_(stacks.Take()) {
    getcontext(&self_);
    self_.uc_stack.ss_sp = stack_;
    self_.uc_stack.ss_size = kStackBytes;
    self_.uc_link = &caller_;
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&self_, reinterpret_cast<void (*)()>(&ContextFiber::Entry), 2,
                static_cast<unsigned>(address & 0xffffffffu), static_cast<unsigned>(address >> 32));
  }
  ~ContextFiber() override { stacks.Give(stack_); }

  void Resume() override { swapcontext(&caller_, &self_); }
  void Suspend() override { swapcontext(&self_, &caller_); }
  bool Done() const override { return done_; }

 private:
  static void Entry(unsigned low, unsigned high) {
    auto* fiber = reinterpret_cast<ContextFiber*>((static_cast<std::uintptr_t>(high) << 32) | low);
    fiber->body_();
    fiber->done_ = true;
    // Returning follows uc_link back to the last caller of Resume.
  }

  std::function<void()> body_;
  void* stack_;
  ucontext_t self_{};
  ucontext_t caller_{};
  bool done_ = false;
};

}  // namespace

std::unique_ptr<Fiber> MakeFiber(std::function<void()> body) { return std::make_unique<ContextFiber>(std::move(body)); }

}  // namespace torvin
