#pragma once

#include <functional>

#include "core/control/Dialogs.h"
#include "core/winsys/EventLoop.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// The operator's dialogs on Windows: the system's message boxes (MessageBoxW) and the text prompt
// dialog, over the main window.
//
// Neither holds the program up: the prompt waits in the event loop, and inside the system's loop of
// a message box the event loop's own timer keeps the program's events going.
class NativeDialogs final : public Dialogs {
 public:
  explicit NativeDialogs(EventLoop& loop) : loop_(loop) {}

  // The window the dialogs belong to (the main window while it is shown), and what brings the
  // windows in line with their models before a dialog shows (the main window has just left its
  // topmost place). Both may be left unset.
  std::function<HWND()> owner;
  std::function<void()> beforeShowing;

  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) override;
  std::string Prompt(const std::string& prompt, const std::string& title, const std::string& answer) override;

 private:
  HWND Owner() const;
  EventLoop& loop_;
};

}  // namespace torvin::win32::ui
