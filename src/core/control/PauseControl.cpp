#include "core/control/PauseControl.h"

#include "core/control/Announcements.h"
#include "core/control/RoomWait.h"

namespace torvin {

void PauseControl::Click() {
  // A click while the last one still waits for the room would say its notice twice.
  if (busy_) return;
  busy_ = true;
  if (paused_) {
    Unpause();
  } else {
    Pause();
  }
  busy_ = false;
}

void PauseControl::Pause() {
  MainState& state = ctx_.state;
  state.Advertises.SetEnabled(false);
  ctx_.menu.SetRequestPauses(true);
  state.Req.SetEnabled(false);
  WaitForRoomByPauses(ctx_);
  // Stopped while this waited: the pause stands, but the room has heard "[Stopped]" last.
  if (state.Serving()) state.chatQueue.Append(ServerNotice("Paused"));
  SetPaused(true);
}

void PauseControl::Unpause() {
  MainState& state = ctx_.state;
  state.chatQueue.Append(ServerNotice("UnPaused"));
  WaitForRoomByPauses(ctx_);
  ctx_.menu.SetRequestPauses(false);
  // Stopped while this waited: the stop stands, and the next start resumes serving.
  if (state.Serving()) {
    state.Advertises.SetEnabled(true);
    state.Req.SetEnabled(true);
    // Request taking is no longer paused; it may have been by its own menu item.
    ctx_.scanner.ScanOn();
  }
  SetPaused(false);
}

void PauseControl::SetPaused(bool paused) {
  paused_ = paused;
  ctx_.state.PauseEverything.SetCaption(paused ? "&unpause" : "&pause");
}

}  // namespace torvin
