#include "winsys/Fiber.h"

#include <windows.h>

namespace torvin {

namespace {

constexpr SIZE_T kStackBytes = 1024 * 1024;

class Win32Fiber final : public Fiber {
 public:
  explicit Win32Fiber(std::function<void()> body) : body_(std::move(body)) {
    fiber_ = CreateFiber(kStackBytes, &Win32Fiber::Entry, this);
  }
  ~Win32Fiber() override {
    if (fiber_) DeleteFiber(fiber_);
  }

  void Resume() override {
    // The thread that resumes a fiber must itself be one; the first resume makes it so, once.
    if (!IsThreadAFiber()) ConvertThreadToFiber(/*lpParameter=*/nullptr);
    caller_ = GetCurrentFiber();
    SwitchToFiber(fiber_);
  }
  void Suspend() override { SwitchToFiber(caller_); }
  bool Done() const override { return done_; }

 private:
  static VOID CALLBACK Entry(LPVOID parameter) {
    auto* fiber = static_cast<Win32Fiber*>(parameter);
    fiber->body_();
    fiber->done_ = true;
    // A fiber's start routine must never return: go back to the caller for good.
    for (;;) SwitchToFiber(fiber->caller_);
  }

  std::function<void()> body_;
  LPVOID fiber_ = nullptr;
  LPVOID caller_ = nullptr;
  bool done_ = false;
};

}  // namespace

std::unique_ptr<Fiber> MakeFiber(std::function<void()> body) { return std::make_unique<Win32Fiber>(std::move(body)); }

}  // namespace torvin
