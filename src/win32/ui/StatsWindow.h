#pragma once

#include "windows/StatisticsWindow.h"
#include "win32/ui/AuxWindow.h"

namespace torvin::win32::ui {

// The Statistics window (`Stats`, class "TorvinServerStats"): the four totals and their reset and
// brag buttons. The model refreshes the run's pair every 500 ms; this window shows what it holds.
class StatsWindow final : public AuxWindow {
 public:
  StatsWindow(EventLoop& loop, StatisticsWindow& model, HWND owner);

 private:
  void OnEscape() override { OnClose(); }
};

}  // namespace torvin::win32::ui
