#include "core/winsys/Fiber.h"

#include <cstdint>

#include "platform/posix/FiberStacks.h"

// A switch of stacks on x86-64 (System V): the registers a called function must keep (rbx, rbp,
// r12 to r15, the SSE and x87 control words) go onto the stack being left, whose stack pointer is
// stored at `*from`; then the stack at `to` becomes the current one and its saved registers come
// back. No system call: the signal mask is the thread's and stays as it is.
extern "C" void torvin_switch_stack(void** from, void* to);
// The first frame of a new fiber: calls r13 with r12 as its argument; that call never returns.
extern "C" void torvin_fiber_start();

asm(R"(
  .text
  .globl torvin_switch_stack
  .type torvin_switch_stack, @function
torvin_switch_stack:
  pushq %rbp
  pushq %rbx
  pushq %r12
  pushq %r13
  pushq %r14
  pushq %r15
  subq $8, %rsp
  stmxcsr (%rsp)
  fnstcw 4(%rsp)
  movq %rsp, (%rdi)
  movq %rsi, %rsp
  ldmxcsr (%rsp)
  fldcw 4(%rsp)
  addq $8, %rsp
  popq %r15
  popq %r14
  popq %r13
  popq %r12
  popq %rbx
  popq %rbp
  ret
  .size torvin_switch_stack, .-torvin_switch_stack

  .globl torvin_fiber_start
  .type torvin_fiber_start, @function
torvin_fiber_start:
  movq %r12, %rdi
  callq *%r13
  ud2
  .size torvin_fiber_start, .-torvin_fiber_start
)");

namespace torvin {

namespace {

class StackFiber final : public Fiber {
 public:
  explicit StackFiber(std::function<void()> body) : body_(std::move(body)), stack_(posix::ThreadFiberStacks().Take()) {
    // The new stack holds what torvin_switch_stack restores, from the lowest address up: the
    // control words (their defaults), r15, r14, r13 (Entry), r12 (this fiber), rbx, rbp (0, the
    // end of the chain of frames) and the address it returns to. torvin_fiber_start then runs on
    // a stack pointer aligned to 16 bytes, as a call expects.
    const auto top = (reinterpret_cast<std::uintptr_t>(stack_) + posix::kFiberStackBytes) & ~std::uintptr_t{15};
    auto* frame = reinterpret_cast<std::uint64_t*>(top) - 8;
    constexpr std::uint64_t kDefaultMxcsr = 0x1F80;
    constexpr std::uint64_t kDefaultX87ControlWord = 0x037F;
    frame[0] = kDefaultMxcsr | (kDefaultX87ControlWord << 32);
    frame[1] = 0;
    frame[2] = 0;
    frame[3] = reinterpret_cast<std::uint64_t>(&StackFiber::Entry);
    frame[4] = reinterpret_cast<std::uint64_t>(this);
    frame[5] = 0;
    frame[6] = 0;
    frame[7] = reinterpret_cast<std::uint64_t>(&torvin_fiber_start);
    self_ = frame;
  }
  ~StackFiber() override { posix::ThreadFiberStacks().Give(stack_); }

  void Resume() override { torvin_switch_stack(&caller_, self_); }
  void Suspend() override { torvin_switch_stack(&self_, caller_); }
  bool Done() const override { return done_; }

 private:
  static void Entry(StackFiber* fiber) {
    fiber->body_();
    fiber->done_ = true;
    // Back to the last caller of Resume, for good: a fiber that is done is not resumed.
    torvin_switch_stack(&fiber->self_, fiber->caller_);
  }

  std::function<void()> body_;
  void* stack_;
  void* self_ = nullptr;    // the fiber's stack pointer while it is not running
  void* caller_ = nullptr;  // Resume's caller's, while the fiber runs
  bool done_ = false;
};

}  // namespace

std::unique_ptr<Fiber> MakeFiber(std::function<void()> body) { return std::make_unique<StackFiber>(std::move(body)); }

}  // namespace torvin
