#pragma once

#include "windows/ChatRoomWindow.h"
#include "win32/ui/AuxWindow.h"

namespace torvin::win32::ui {

// The Chat Room window (`ChatRoom`, class "TorvinServerChatRoom"): the room's lines, the line being
// typed (Enter sends it) and the send button.
class ChatRoomNative final : public AuxWindow {
 public:
  ChatRoomNative(EventLoop& loop, ChatRoomWindow& model, HWND owner);

 private:
  void OnEnter() override;
  void OnEscape() override { OnClose(); }
  ChatRoomWindow& model_;
};

}  // namespace torvin::win32::ui
