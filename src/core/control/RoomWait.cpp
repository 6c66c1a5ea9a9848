#include "control/RoomWait.h"

#include <string>

namespace torvin {

namespace {
bool GaveUp(ServerContext& ctx) {
  ctx.log.Write("The room did not see the queued chat lines in time; " +
                std::to_string(ctx.state.chatQueue.Count()) + " lines still queued");
  return false;
}
}  // namespace

bool WaitForRoom(ServerContext& ctx) {
  const ChatQueue& queue = ctx.state.chatQueue;
  if (ctx.loop.WaitFor([&] { return queue.Empty(); }, ctx.timeouts.room)) return true;
  return GaveUp(ctx);
}

bool WaitForRoomWhileOnline(ServerContext& ctx) {
  const ChatQueue& queue = ctx.state.chatQueue;
  if (ctx.loop.WaitFor([&] { return queue.Empty() || !ctx.aol.IsOnline(); }, ctx.timeouts.room)) return true;
  return GaveUp(ctx);
}

bool WaitForRoomByPauses(ServerContext& ctx) {
  const Micros deadline = ctx.loop.Now() + ctx.timeouts.room;
  do {
    ctx.loop.Pause(0.5);
    if (ctx.state.chatQueue.Empty()) return true;
  } while (ctx.loop.Now() < deadline && !ctx.loop.Quitting());
  return GaveUp(ctx);
}

}  // namespace torvin
