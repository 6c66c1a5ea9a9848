#include "core/control/ChatLines.h"

#include <string>

namespace torvin {

void SayFirstChatLine(MainState& state, ChatRoomIo& room, EventLoop& loop) {
  EventLoop::Hold hold(loop);
  ChatQueue& queue = state.chatQueue;
  // A copy: the entry leaves the queue once it has been said.
  const std::string line = queue.First();
  if (!room.ChatSend(line)) return;
  // A handler that ran while the line was typed may already have said and removed this very line.
  if (queue.First() == line) queue.RemoveFirst();
  if (state.Speed == 0) loop.Pause(0.1);
}

}  // namespace torvin
