#pragma once

#include <string>

#include "platform/win32/WindowsApi.h"
#include "win32/ui/ControlBinder.h"

namespace torvin::win32::ui {

// One top-level window of the operator's surface: a window of its own class whose child controls
// a ControlBinder renders from the models. Tab, the captions' accelerators, Enter and Escape work
// in it as in a dialog (the event loop's message pump hands its keys to IsDialogMessage).
// Destroying the object destroys the window.
class NativeWindow {
 public:
  virtual ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Puts the models' changes into the window and its controls.
  virtual void Refresh() { binder_.Refresh(); }

 protected:
  explicit NativeWindow(EventLoop& loop) : binder_(loop) {}

  // Makes the window, hidden, with a client area of `client` pixels at 96 DPI; false when the
  // system refused. Controls are then added through binder_.
  bool Create(const wchar_t* klass, const std::string& caption, SIZE client, DWORD style, DWORD exStyle, HWND owner);
  // Places the window where its model puts its client area: at `left`, `top` (screen pixels).
  // With `frameCentred`, the whole window, its caption and borders too, has its middle where the
  // middle of that client area would be: a client area the model centred on the screen gives a
  // window whose frame is centred.
  void PlaceOnScreen(int left, int top, bool frameCentred);
  void SetTopmost(bool topmost);

  // The close box (WM_CLOSE).
  virtual void OnClose() = 0;
  // Escape (IDCANCEL), as the dialog keys give it. Enter (IDOK) goes to the control with the focus.
  virtual void OnEscape() {}
  // Any other message; true when handled, with its result.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  ControlBinder binder_;
  HWND hwnd_ = nullptr;
  SIZE client_{};

 private:
  // The control that had the focus when the window was last deactivated.
  HWND lastFocus_ = nullptr;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace torvin::win32::ui
