#pragma once

#include <string>
#include <vector>

#include "core/aol/ClientContext.h"
#include "core/aol/ClientWindows.h"

namespace torvin {

// The chat room, as the server speaks in it and learns who is there.
class ChatRoomIo {
 public:
  ChatRoomIo(ClientContext& context, ClientWindows& windows) : ctx_(context), windows_(windows) {}

  // Says `text` in the room, decorated. True once the room took it; false when no room is open or
  // it has no input line or send button, so that the line is kept for a later try.
  bool ChatSend(const std::string& text);
  // The room's members but the server itself, read from the client's memory in the order of the
  // room's list; none when no room is open.
  std::vector<std::string> RoomMembers();

 private:
  ClientContext& ctx_;
  ClientWindows& windows_;
};

}  // namespace torvin
