#include "core/winsys/Fiber.h"

#include "platform/win32/LaterSystemFunction.h"
#include "platform/win32/ThreadFiber.h"
#include "platform/win32/WindowsApi.h"

namespace torvin {

namespace win32 {

// GetCurrentFiber reads the thread's information block at offset 0x20 of GS; GCC 12 takes the
// read of that segment for one past an array and warns (its bug 105523).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
void* CurrentFiber() { return GetCurrentFiber(); }
#pragma GCC diagnostic pop

bool ThreadIsAFiber() {
  using IsFiber = BOOL(WINAPI*)();
  static const auto isFiber = LaterSystemFunction<IsFiber>(L"kernel32.dll", "IsThreadAFiber");
  if (isFiber) return isFiber() != FALSE;
  // Before Vista the fiber data of a thread that is no fiber is empty, or holds the 0x1E00 that
  // some of those systems leave there.
  const void* data = CurrentFiber();
  return data != nullptr && data != reinterpret_cast<void*>(static_cast<UINT_PTR>(0x1E00));
}

}  // namespace win32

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
    caller_ = win32::ThreadIsAFiber() ? win32::CurrentFiber() : ConvertThreadToFiber(/*lpParameter=*/nullptr);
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
