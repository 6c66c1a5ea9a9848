#pragma once

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// A top-level window that is never shown, to own the secondary windows: owned, they have no task
// bar button of their own and stay above their owner; owned by this rather than by the main
// window, they stay on screen when the operator minimizes the main window to the task bar.
class HiddenOwner {
 public:
  HiddenOwner();
  ~HiddenOwner();
  HiddenOwner(const HiddenOwner&) = delete;
  HiddenOwner& operator=(const HiddenOwner&) = delete;

  HWND hwnd() const { return window_; }

 private:
  HWND window_ = nullptr;
};

}  // namespace torvin::win32::ui
