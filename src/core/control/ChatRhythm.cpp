#include "control/ChatRhythm.h"

#include <string>

#include "control/ChatLines.h"
#include "winsys/WindowOps.h"

namespace torvin {

void ChatRhythm::ChatSendsTick() {
  MainState& state = ctx_.state;
  if (state.chatQueue.Empty()) {
    // Nothing to say: the timer may rest until a line is queued (the queue wakes it).
    state.ChatSends.Rest();
    return;
  }
  if (!ctx_.aol.windows.IsOnline()) {
    // No room to say it in while the client is away: the timer looks again after a rest.
    state.ChatSends.Rest();
    return;
  }
  if (state.Status.Caption() == kStatusSendingMail) return;
  SayFirstChatLine(state, ctx_.aol.room, ctx_.loop);
}

void ChatRhythm::AdvertisesTick() {
  MainState& state = ctx_.state;
  const std::string caption = GetText(ctx_.ws(), ctx_.aol.windows.Frame());
  if (!caption.empty()) ctx_.ws().Activate(caption);
  if (state.Status.Caption() == kStatusIdle) state.AdvertDue = true;
  state.StatsDue = true;
}

void ChatRhythm::ListsTick() {
  MainState& state = ctx_.state;
  if (state.listQueue.Empty()) return;
  state.ListsDue = true;
  state.Advertises.SetEnabled(true);
}

}  // namespace torvin
