#pragma once

#include "app/Server.h"
#include "win32/ui/AuxWindow.h"
#include "win32/ui/BanWindow.h"
#include "win32/ui/ChatRoomNative.h"
#include "win32/ui/HiddenOwner.h"
#include "win32/ui/MainWindow.h"
#include "win32/ui/MessagesWindow.h"
#include "win32/ui/StatsWindow.h"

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

  StatsWindow* stats() { return stats_.window(); }
  MessagesWindow* messages() { return messages_.window(); }
  BanWindow* ban() { return ban_.window(); }
  ChatRoomNative* chatRoom() { return chatRoom_.window(); }

 private:
  EventLoop& loop_;
  MainWindow main_;
  // Owns the secondary windows, which stay on screen when the main window is minimized.
  HiddenOwner owner_;
  AuxWindowSlot<StatsWindow> stats_;
  AuxWindowSlot<MessagesWindow> messages_;
  AuxWindowSlot<BanWindow> ban_;
  AuxWindowSlot<ChatRoomNative> chatRoom_;
};

}  // namespace torvin::win32::ui
