#include "control/PauseControl.h"

#include "control/Announcements.h"
#include "control/RoomWait.h"

namespace torvin {

void PauseControl::Click() {
  MainState& state = ctx_.state;
  Button& button = state.PauseEverything;
  if (button.Caption() == "&pause") {
    state.Advertises.SetEnabled(false);
    ctx_.menu.SetRequestPauses(true);
    state.Req.SetEnabled(false);
    WaitForRoomByPauses(ctx_);
    state.chatQueue.Append(ServerNotice("Paused"));
    button.SetCaption("&unpause");
  } else if (button.Caption() == "&unpause") {
    state.chatQueue.Append(ServerNotice("UnPaused"));
    WaitForRoomByPauses(ctx_);
    ctx_.menu.SetRequestPauses(false);
    // Stopped while this waited: the stop stands, and the next start resumes serving.
    if (state.Serving()) {
      state.Advertises.SetEnabled(true);
      state.Req.SetEnabled(true);
    }
    button.SetCaption("&pause");
  }
}

}  // namespace torvin
