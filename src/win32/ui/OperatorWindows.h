#pragma once

#include "core/app/Server.h"
#include "win32/ui/AuxWindow.h"
#include "win32/ui/HiddenOwner.h"
#include "win32/ui/KeepOnTop.h"
#include "win32/ui/MainWindow.h"
#include "win32/ui/SecondaryWindow.h"

namespace torvin::win32::ui {

// The operator's whole surface on Windows: the main window, made at once, and the four secondary
// windows, made and destroyed as their models load and unload. Whenever the loop goes to sleep,
// every 30 ms while it is busy, and before a dialog shows, each window takes in what its models
// changed.
class OperatorWindows {
 public:
  OperatorWindows(EventLoop& loop, Server& server);
  ~OperatorWindows();
  OperatorWindows(const OperatorWindows&) = delete;
  OperatorWindows& operator=(const OperatorWindows&) = delete;

  MainWindow& main() { return main_; }
  void Refresh();

 private:
  // Makes the native window of a secondary window each time its model loads.
  template <class Model>
  typename AuxWindowSlot<SecondaryWindow<Model>>::Maker SecondaryMaker(
      EventLoop& loop, Model& model, std::type_identity_t<std::span<const ControlRow<Model>>> controls,
      SecondaryDesign design);

  EventLoop& loop_;
  MainWindow main_;
  // Keeps the always-on-top windows drawn above the client's, with a timer of the main window.
  KeepOnTop keepOnTop_{main_.hwnd()};
  // Owns the secondary windows, which stay on screen when the main window is minimized.
  HiddenOwner owner_;
  AuxWindowSlot<SecondaryWindow<StatisticsWindow>> stats_;
  AuxWindowSlot<SecondaryWindow<ChatMessages>> messages_;
  AuxWindowSlot<SecondaryWindow<BanOptions>> ban_;
  AuxWindowSlot<SecondaryWindow<ChatRoomWindow>> chatRoom_;
};

}  // namespace torvin::win32::ui
