/*
 * Gives a running instance a hidden window that others find by its class name, and turns two
 * messages sent to it into the onStart and onStop callbacks. The static functions are the sending
 * side.
 */
#include "win32/aolsim/ControlWindow.h"

namespace torvin::aolsim {

ControlWindow::ControlWindow(std::function<void(int program)> onStart, std::function<void()> onStop)
    : onStart_(std::move(onStart)), onStop_(std::move(onStop)) {
  WNDCLASSW cls{};
  cls.lpfnWndProc = &ControlWindow::Procedure;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = kClass;
  RegisterClassW(&cls);
  window_ =
      CreateWindowExW(WS_EX_TOOLWINDOW, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, cls.hInstance, nullptr);
  // Messages that arrive during creation find no object here yet and take the default handling.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ControlWindow::~ControlWindow() {
  // Detached first, so that messages sent while the window is destroyed no longer reach this
  // object.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK ControlWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self && message == kStartProgram) {
    self->onStart_(static_cast<int>(wParam));
    return 0;
  }
  if (self && message == WM_CLOSE) {
    self->onStop_();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool ControlWindow::HandOverStart(int program) {
  const HWND running = FindWindowW(kClass, nullptr);
  // Posted, not sent: true means the message was queued, not that the start has been carried out.
  return running && PostMessageW(running, kStartProgram, static_cast<WPARAM>(program), 0);
}

bool ControlWindow::StopRunning(int seconds) {
  const HWND running = FindWindowW(kClass, nullptr);
  if (!running) return false;
  PostMessageW(running, WM_CLOSE, 0, 0);
  // Ten polls of 100 ms make a second, so 3 seconds allow up to 30 polls; it ends early once the
  // window is gone.
  for (int waited = 0; waited < seconds * 10 && IsWindow(running); ++waited) Sleep(100);
  return !IsWindow(running);
}

}  // namespace torvin::aolsim
