#pragma once

#include "core/aol/ClientWindows.h"
#include "core/control/MainState.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// Where the AOL client stands, as one look at its windows finds it.
enum class ClientPresence {
  NotRunning,   // no client frame window
  NotSignedOn,  // the frame, but no welcome window
  SignedOn,
};

// One look at the client.
ClientPresence LookAtClient(ClientWindows& windows);
// What the server is at while the client stands so: waiting for it, or idle once it is signed on.
// Every wait names a client that is gone with the same activities.
Activity PresenceActivity(ClientPresence presence);

// The server waits for a client that is not there yet. While nothing else is at work (the status
// line reads "Status: Idle" or one of the waiting texts), it looks at the client every
// kIntervalMs and says in the status line when the client is not running or not signed on. Once
// the client is signed on the status line goes back to "Status: Idle", and a server without a
// handle takes the signed-on screen name, as its start-up would have. Any other status is an
// operation at work, which reports on the client itself.
class ClientWatch {
 public:
  static constexpr int kIntervalMs = 2000;

  ClientWatch(MainState& state, ClientWindows& windows, EventLoop& loop);
  ClientWatch(const ClientWatch&) = delete;
  ClientWatch& operator=(const ClientWatch&) = delete;

  // Looks once now, then every kIntervalMs.
  void Start();
  // One look while nothing else is at work; what it found, or nothing when it did not look.
  std::optional<ClientPresence> Look();

 private:
  MainState& state_;
  ClientWindows& windows_;
  TimerHandle timer_;
};

}  // namespace torvin
