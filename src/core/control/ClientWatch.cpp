#include "core/control/ClientWatch.h"

namespace torvin {

ClientPresence LookAtClient(ClientWindows& windows) {
  if (windows.Frame() == 0) return ClientPresence::NotRunning;
  return windows.IsOnline() ? ClientPresence::SignedOn : ClientPresence::NotSignedOn;
}

Activity PresenceActivity(ClientPresence presence) {
  switch (presence) {
    case ClientPresence::NotRunning:
      return Activity::ClientNotRunning;
    case ClientPresence::NotSignedOn:
      return Activity::ClientSignedOff;
    case ClientPresence::SignedOn:
      break;
  }
  return Activity::Idle;
}

ClientWatch::ClientWatch(MainState& state, ClientWindows& windows, EventLoop& loop)
    : state_(state), windows_(windows), timer_(loop.AddTimer(kIntervalMs, [this] { Look(); })) {}

void ClientWatch::Start() {
  timer_.SetEnabled(true);
  Look();
}

std::optional<ClientPresence> ClientWatch::Look() {
  if (AtWork(state_.Doing())) return std::nullopt;
  const ClientPresence presence = LookAtClient(windows_);
  if (presence == ClientPresence::SignedOn && state_.User.Text().empty()) state_.User.SetText(windows_.GetUser());
  state_.SetStatus(PresenceActivity(presence));
  return presence;
}

}  // namespace torvin
