#include "core/control/ClientWatch.h"

namespace torvin {

ClientPresence LookAtClient(ClientWindows& windows) {
  if (windows.Frame() == 0) return ClientPresence::NotRunning;
  return windows.IsOnline() ? ClientPresence::SignedOn : ClientPresence::NotSignedOn;
}

const char* PresenceStatus(ClientPresence presence) {
  switch (presence) {
    case ClientPresence::NotRunning:
      return kStatusNoClient;
    case ClientPresence::NotSignedOn:
      return kStatusSignedOff;
    case ClientPresence::SignedOn:
      break;
  }
  return kStatusIdle;
}

ClientWatch::ClientWatch(MainState& state, ClientWindows& windows, EventLoop& loop)
    : state_(state), windows_(windows), timer_(loop.AddTimer(kIntervalMs, [this] { Look(); })) {}

void ClientWatch::Start() {
  timer_.SetEnabled(true);
  Look();
}

std::optional<ClientPresence> ClientWatch::Look() {
  const std::string& status = state_.Status.Caption();
  if (status != kStatusIdle && status != kStatusNoClient && status != kStatusSignedOff) return std::nullopt;
  const ClientPresence presence = LookAtClient(windows_);
  if (presence == ClientPresence::SignedOn && state_.User.Text().empty()) state_.User.SetText(windows_.GetUser());
  state_.SetStatus(PresenceStatus(presence));
  return presence;
}

}  // namespace torvin
