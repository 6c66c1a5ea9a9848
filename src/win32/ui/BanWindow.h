#pragma once

#include "win32/ui/AuxWindow.h"
#include "windows/BanOptions.h"

namespace torvin::win32::ui {

// The Banning window (`Ban`, class "TorvinServerBan"): the two check boxes and the number of
// mistakes, which are the live options; closing it (the close box or Escape) stores them.
class BanWindow final : public AuxWindow {
 public:
  BanWindow(EventLoop& loop, BanOptions& model, HWND owner);

 private:
  void OnEscape() override { OnClose(); }
};

}  // namespace torvin::win32::ui
