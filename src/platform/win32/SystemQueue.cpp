#include "winsys/SystemQueue.h"

#include "platform/win32/WindowsApi.h"

#include "platform/win32/KeyboardNavigation.h"

#include <algorithm>

namespace torvin {

namespace {

// The thread's message queue: pumping dispatches every queued message (the keys of windows that ask
// for it go through IsDialogMessage first) and, inside PeekMessage, the messages other threads and
// programs send to this thread's windows; waiting sleeps in MsgWaitForMultipleObjectsEx until the
// time is up or a message arrives.
class MessageQueue final : public SystemQueue {
 public:
  // Only keys move the focus: other messages skip the look at their window's property, which
  // costs a call to the system.
  static bool IsKeyboardNavigation(MSG& message) {
    if (message.hwnd == nullptr || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    return root && GetPropW(root, win32::kKeyboardNavigationProp) && IsDialogMessageW(root, &message);
  }

  void Pump() override {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (IsKeyboardNavigation(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  bool Wait(Micros wall) override {
    if (wall <= 0) return false;
    // Whole milliseconds, rounded up: a wait cut to 0 ms would spin until the time comes.
    constexpr Micros kLongest = 24 * 3600 * kMicrosPerSecond;
    const auto ms = static_cast<DWORD>((std::min(wall, kLongest) + kMicrosPerMilli - 1) / kMicrosPerMilli);
    // Without MWMO_INPUTAVAILABLE only messages that came after the last pump wake the wait, so
    // a message left in the queue (the loop pumps on its own stack only) does not make it spin.
    const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, 0);
    return woke == WAIT_OBJECT_0;
  }
};

}  // namespace

std::unique_ptr<SystemQueue> MakeSystemQueue() { return std::make_unique<MessageQueue>(); }

}  // namespace torvin
