#include "win32/server/ClientWatch.h"

namespace torvin {

ClientWatch::ClientWatch(Server& server, EventLoop& loop)
    : server_(server), timer_(loop.AddTimer(kIntervalMs, [this] { Look(); })) {
  timer_.SetEnabled(true);
}

void ClientWatch::Look() {
  MainState& state = server_.state();
  const std::string& status = state.Status.Caption();
  // Any other status is an operation at work, which reports on the client itself.
  if (status != kStatusIdle && status != kNotRunning && status != kNotSignedOn) return;
  Automation& aol = server_.automation();
  if (aol.Frame() == 0) {
    state.SetStatus(kNotRunning);
  } else if (!aol.IsOnline()) {
    state.SetStatus(kNotSignedOn);
  } else {
    if (state.User.Text().empty()) state.User.SetText(aol.GetUser());
    state.SetStatus(kStatusIdle);
  }
}

}  // namespace torvin
