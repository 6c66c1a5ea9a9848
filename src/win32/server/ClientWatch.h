#pragma once

#include "app/Server.h"

namespace torvin {

// While the server has nothing else to do, tells the operator in the status line when the AOL
// client is not running or not signed on, and keeps looking: once the client is signed on the
// status line goes back to "Status: Idle", and a server without a handle takes the signed-on
// screen name, as its start-up would have.
class ClientWatch {
 public:
  static constexpr int kIntervalMs = 2000;
  static constexpr const char* kNotRunning = kStatusNoClient;
  static constexpr const char* kNotSignedOn = kStatusSignedOff;

  ClientWatch(Server& server, EventLoop& loop);
  ClientWatch(const ClientWatch&) = delete;
  ClientWatch& operator=(const ClientWatch&) = delete;

  // One look at the client.
  void Look();

 private:
  Server& server_;
  TimerHandle timer_;
};

}  // namespace torvin
