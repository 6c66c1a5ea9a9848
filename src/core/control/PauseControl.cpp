#include "control/PauseControl.h"

#include "control/Announcements.h"
#include "control/RoomWait.h"

namespace torvin {

void PauseControl::SetPauseTicks(bool ticked) {
  ctx_.menu.PausePendingLists.checked = ticked;
  ctx_.menu.PausePendingMails.checked = ticked;
  ctx_.menu.PausePendingFinds.checked = ticked;
  ctx_.menu.PauseRequestTaking.checked = ticked;
}

void PauseControl::Click() {
  MainState& state = ctx_.state;
  Button& button = state.PauseEverything;
  if (button.Caption() == "&pause") {
    state.Advertises.SetEnabled(false);
    SetPauseTicks(true);
    state.Req.SetEnabled(false);
    WaitForRoomByPauses(ctx_);
    state.chatQueue.Append(ServerNotice("Paused"));
    button.SetCaption("&unpause");
  } else if (button.Caption() == "&unpause") {
    state.chatQueue.Append(ServerNotice("UnPaused"));
    WaitForRoomByPauses(ctx_);
    SetPauseTicks(false);
    // Stopped while this waited: the stop stands, and the next start resumes serving.
    if (state.Serving()) {
      state.Advertises.SetEnabled(true);
      state.Req.SetEnabled(true);
    }
    button.SetCaption("&pause");
  }
}

}  // namespace torvin
