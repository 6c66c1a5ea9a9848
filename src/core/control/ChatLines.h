#pragma once

#include "core/aol/ChatRoomIo.h"
#include "core/control/MainState.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// Says the chat queue's first line in the room and, once the room took it, takes it off the queue;
// at the fast pace a short pause follows. No other handler runs meanwhile, so none types into the
// room or says the same line again. A line the room did not take stays first for a later try.
void SayFirstChatLine(MainState& state, ChatRoomIo& room, EventLoop& loop);

}  // namespace torvin
