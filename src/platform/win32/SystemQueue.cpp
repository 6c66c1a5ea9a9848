#include "core/winsys/SystemQueue.h"

#include <algorithm>

#include "platform/win32/KeyboardNavigation.h"
#include "platform/win32/WindowsApi.h"

namespace torvin {

namespace {

constexpr const wchar_t* kDriverClass = L"TorvinLoopDriver";
constexpr UINT_PTR kDriveTimer = 1;
// As often as the system lets a timer tick: the loop's own fastest timers tick no more often.
constexpr UINT kDriveIntervalMs = USER_TIMER_MINIMUM;

// The thread's message queue: pumping dispatches every queued message (the keys of windows that ask
// for it go through IsDialogMessage first) and, inside PeekMessage, the messages other threads and
// programs send to this thread's windows; waiting sleeps in MsgWaitForMultipleObjectsEx until the
// time is up or a message arrives.
//
// Other loops that pump this thread's messages (the system's, inside a message box, a pop-up menu,
// or a window being moved) learn nothing of the program's events. A timer of a hidden window of its
// own ticks while Pump dispatches and while a handler runs (never while the loop sleeps in Wait);
// its WM_TIMER, which Pump drops, is dispatched only by such another loop, and then drives the
// program's loop from inside it (docs/adr/0016-the-systems-own-loops-stop-nothing.md).
class MessageQueue final : public SystemQueue {
 public:
  MessageQueue() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &MessageQueue::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kDriverClass;
    RegisterClassW(&windowClass);  // once per program; later calls find it registered
    driver_ =
        CreateWindowExW(0, kDriverClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    if (driver_) SetWindowLongPtrW(driver_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~MessageQueue() override {
    if (driver_) DestroyWindow(driver_);
  }
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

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
      if (IsDriveTick(message) || IsKeyboardNavigation(message)) continue;
      // A message may start a move or size of a window by the mouse, a loop of the system's.
      Arm(true);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Arm(handlerRunning_);
  }

  bool Wait(Micros wall) override {
    if (wall <= 0) return false;
    // Whole milliseconds, rounded up: a wait cut to 0 ms would spin until the time comes.
    constexpr Micros kLongest = 24 * 3600 * kMicrosPerSecond;
    const auto ms = static_cast<DWORD>((std::min(wall, kLongest) + kMicrosPerMilli - 1) / kMicrosPerMilli);
    // Asleep here, no other loop runs: the drive timer would only wake the wait for nothing.
    Arm(false);
    // Without MWMO_INPUTAVAILABLE only messages that came after the last pump wake the wait, so
    // a message left in the queue (the loop pumps on its own stack only) does not make it spin.
    const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, 0);
    Arm(handlerRunning_);
    return woke == WAIT_OBJECT_0;
  }

  void DriveInsideOtherLoops(std::function<void()> drive) override {
    drive_ = std::move(drive);
    Arm(handlerRunning_);
  }

  void SetHandlerRunning(bool running) override {
    handlerRunning_ = running;
    Arm(running);
  }

  void EndOtherLoops() override {
    // A pop-up menu; the system's message boxes of this thread (a window of the program's own
    // that takes keyboard navigation, such as the prompt, waits in the program's loop instead);
    // a window moved or sized by the mouse, which holds the capture; and any other loop that ends,
    // as the system's do, when it meets WM_QUIT.
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), &MessageQueue::EndBox, 0);
    ReleaseCapture();
    PostQuitMessage(0);
  }

 private:
  bool IsDriveTick(const MSG& message) const {
    return message.message == WM_TIMER && message.wParam == kDriveTimer && message.hwnd != nullptr &&
           message.hwnd == driver_;
  }

  void Arm(bool on) {
    if (!driver_ || !drive_ || on == armed_) return;
    armed_ = on;
    if (on) {
      SetTimer(driver_, kDriveTimer, kDriveIntervalMs, nullptr);
    } else {
      KillTimer(driver_, kDriveTimer);
    }
  }

  static BOOL CALLBACK EndBox(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window) &&
        !GetPropW(window, win32::kKeyboardNavigationProp)) {
      EndDialog(window, IDCANCEL);
    }
    return TRUE;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kDriveTimer) {
      auto* queue = reinterpret_cast<MessageQueue*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      if (queue && queue->drive_) queue->drive_();
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND driver_ = nullptr;
  std::function<void()> drive_;
  bool handlerRunning_ = false;
  bool armed_ = false;
};

}  // namespace

std::unique_ptr<SystemQueue> MakeSystemQueue() { return std::make_unique<MessageQueue>(); }

}  // namespace torvin
