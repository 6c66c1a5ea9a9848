#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// Waiting until the room has seen every queued line: the chat output drains the queue while
// these pump events. Each gives up after `timeouts.room` (the queue cannot drain while the client
// is signed off or no room is open), logs that, and gives false; a wait cut short because the
// program is ending gives false without a word.

// Pumps events until the chat queue is empty.
bool WaitForRoom(ServerContext& ctx);
// Pumps events until the chat queue is empty or the client is signed off.
bool WaitForRoomWhileOnline(ServerContext& ctx);
// Pauses half a second at a time, testing after each pause (so it pauses at least once), until
// the chat queue is empty.
bool WaitForRoomByPauses(ServerContext& ctx);

}  // namespace torvin
