#pragma once

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// Keeps the program's always-on-top windows drawn above the other programs' windows. Under Wine a
// window of another program, once activated, is drawn above an always-on-top window that the
// system still lists first and topmost, and the operator's clicks meant for it land in the other
// program. Four times a second this looks at the foreground window; when a window of another
// program has come to the foreground since the last look, each shown always-on-top window of this
// program leaves the always-on-top band and comes back to it, which draws it above again. Nothing
// is activated and the focus stays where it is; a window the program has taken out of the band
// (around its dialogs) is left where it is. On Windows the look finds them drawn above already and
// the move changes nothing on screen.
class KeepOnTop {
 public:
  // Looks with a timer of `window`, one of the program's windows, until destroyed.
  explicit KeepOnTop(HWND window);
  ~KeepOnTop();
  KeepOnTop(const KeepOnTop&) = delete;
  KeepOnTop& operator=(const KeepOnTop&) = delete;

  // One look: what the timer does.
  void Look();

 private:
  static void CALLBACK Tick(HWND window, UINT message, UINT_PTR timer, DWORD time);

  HWND window_;
  HWND lastForeground_ = nullptr;
};

}  // namespace torvin::win32::ui
