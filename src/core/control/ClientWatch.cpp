/*
 * Turns the client's windows into one of three states and mirrors that state in the status line.
 * The timer and outside callers share `Look`, which leaves the line alone while it shows another
 * operation's text.
 */
#include "control/ClientWatch.h"

namespace torvin {

ClientPresence LookAtClient(ClientWindows& windows) {
  if (windows.Frame() == 0) return ClientPresence::NotRunning;
  return windows.IsOnline() ? ClientPresence::SignedOn : ClientPresence::NotSignedOn;
}

ClientWatch::ClientWatch(MainState& state, ClientWindows& windows, EventLoop& loop)
    : state_(state), windows_(windows), timer_(loop.AddTimer(kIntervalMs, [this] { Look(); })) {}

void ClientWatch::Start() {
  timer_.SetEnabled(true);
  Look();
}

std::optional<ClientPresence> ClientWatch::Look() {
  const std::string& status = state_.Status.Caption();
  // The two waiting texts must pass as well as idle, or the watch would stop at its own message
  // and never notice the client's return.
  if (status != kStatusIdle && status != kStatusNoClient && status != kStatusSignedOff) return std::nullopt;
  const ClientPresence presence = LookAtClient(windows_);
  switch (presence) {
    case ClientPresence::NotRunning:
      state_.SetStatus(kStatusNoClient);
      break;
    case ClientPresence::NotSignedOn:
      state_.SetStatus(kStatusSignedOff);
      break;
    case ClientPresence::SignedOn:
      // A name already in `User` is kept.
      if (state_.User.Text().empty()) state_.User.SetText(windows_.GetUser());
      state_.SetStatus(kStatusIdle);
      break;
  }
  return presence;
}

}  // namespace torvin
