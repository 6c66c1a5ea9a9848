#include "core/control/ChatRhythm.h"

#include <string>

#include "core/control/ChatLines.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

void ChatRhythm::ChatSendsTick() {
  MainState& state = ctx_.state;
  if (state.chatQueue.Empty()) {
    // Nothing to say: the timer may rest until a line is queued (the queue wakes it).
    state.ChatSends.Rest();
    return;
  }
  if (!ctx_.aol.windows.IsOnline()) {
    // No room to say it in while the client is away: the timer looks again after a rest. A step
    // that waits for the room meanwhile does no work: the status line says where the client is
    // (the client watch tells a client gone from one signed off, and Idle once it is back).
    if (WaitsForRoom(state.Doing())) state.SetStatus(Activity::ClientSignedOff);
    state.ChatSends.Rest();
    return;
  }
  if (HoldsChat(state.Doing())) return;
  SayFirstChatLine(state, ctx_.aol.room, ctx_.loop);
}

void ChatRhythm::AdvertisesTick() {
  MainState& state = ctx_.state;
  const std::string caption = GetText(ctx_.ws(), ctx_.aol.windows.Frame());
  if (!caption.empty()) ctx_.ws().Activate(caption);
  if (state.Doing() == Activity::Idle) state.AdvertDue = true;
  state.StatsDue = true;
}

void ChatRhythm::ListsTick() {
  MainState& state = ctx_.state;
  if (state.listQueue.Empty()) return;
  state.ListsDue = true;
  state.Advertises.SetEnabled(true);
}

}  // namespace torvin
