#include "core/control/RoomWait.h"

#include <string>

namespace torvin {

namespace {
// The room's waits leave the status line to the step that waits; only the log is told.
TimeoutReport RoomTimeout(const ChatQueue& queue) {
  TimeoutReport report;
  report.logLine = [&queue] {
    return "The room did not see the queued chat lines in time; " + std::to_string(queue.Count()) +
           " lines still queued";
  };
  return report;
}
}  // namespace

bool WaitForRoom(ServerContext& ctx) {
  const ChatQueue& queue = ctx.state.chatQueue;
  return ctx.waiter().Until([&] { return queue.Empty(); }, ctx.timeouts.room, RoomTimeout(queue)) == WaitOutcome::Done;
}

bool WaitForRoomWhileOnline(ServerContext& ctx) {
  const ChatQueue& queue = ctx.state.chatQueue;
  // Signing off also ends the wait as Done, so true does not prove that the queue is empty.
  return ctx.waiter().Until([&] { return queue.Empty() || !ctx.aol.windows.IsOnline(); }, ctx.timeouts.room,
                            RoomTimeout(queue)) == WaitOutcome::Done;
}

bool WaitForRoomByPauses(ServerContext& ctx) {
  const ChatQueue& queue = ctx.state.chatQueue;
  const auto pausedThenEmpty = [&] {
    ctx.loop.Pause(0.5);
    return queue.Empty();
  };
  return ctx.waiter().Repeat(pausedThenEmpty, {}, ctx.timeouts.room, RoomTimeout(queue)) == WaitOutcome::Done;
}

}  // namespace torvin
