#pragma once

#include <memory>

#include "util/Time.h"

namespace torvin {

// The operating system's own queue of events for the loop's thread: window messages on Windows,
// nothing elsewhere. On the real clock the event loop handles its events whenever it pumps and
// sleeps on it, so that an event of the system wakes a waiting loop at once. Only the loop's own
// stack pumps it: a handler waiting on a fiber leaves that to the loop. The platform provides it.
//
// Window procedures that the system calls from Pump start no work of the program themselves;
// they post it to the event loop, where it runs as a handler.
class SystemQueue {
 public:
  virtual ~SystemQueue() = default;

  // Handles every event queued for this thread, then returns.
  virtual void Pump() = 0;
  // Sleeps until `wall` microseconds of wall-clock time have passed or a new event has arrived for
  // this thread, whichever comes first; true when an event arrived. Never spins.
  virtual bool Wait(Micros wall) = 0;
};

std::unique_ptr<SystemQueue> MakeSystemQueue();

}  // namespace torvin
