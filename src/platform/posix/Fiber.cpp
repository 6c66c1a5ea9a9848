#include "core/winsys/Fiber.h"

#include <ucontext.h>

#include <cstdint>

#include "platform/posix/FiberStacks.h"

namespace torvin {

namespace {

// Fibers through the system's contexts: every processor, and the builds under the sanitizers,
// which follow a switch of stacks through these calls. Each switch also saves and restores the
// signal mask, a system call.
class ContextFiber final : public Fiber {
 public:
  explicit ContextFiber(std::function<void()> body)
      : body_(std::move(body)), stack_(posix::ThreadFiberStacks().Take()) {
    getcontext(&self_);
    self_.uc_stack.ss_sp = stack_;
    self_.uc_stack.ss_size = posix::kFiberStackBytes;
    self_.uc_link = &caller_;
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&self_, reinterpret_cast<void (*)()>(&ContextFiber::Entry), 2,
                static_cast<unsigned>(address & 0xffffffffu), static_cast<unsigned>(address >> 32));
  }
  ~ContextFiber() override { posix::ThreadFiberStacks().Give(stack_); }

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
