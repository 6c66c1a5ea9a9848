#pragma once

#include <functional>
#include <memory>

#include "core/util/Time.h"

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

  // Another loop that handles this thread's events (the system's own, inside a message box, a
  // pop-up menu, or a window being moved or sized by the mouse) calls `drive` every few
  // milliseconds for as long as it runs, so that the program's events go on meanwhile. Never
  // called from Pump or Wait. Set once, by the event loop.
  virtual void DriveInsideOtherLoops(std::function<void()> drive) = 0;
  // Another loop can start only where the program's code runs: inside Pump (a window moved by the
  // mouse) and inside a handler (a box or a menu it opens). The event loop says when a handler
  // runs; outside Pump and handlers nothing is driven, so a loop that is idle, or not running at
  // all, is never woken for it.
  virtual void SetHandlerRunning(bool running) = 0;
  // The program is ending while another loop runs: that loop ends, so that the code that started
  // it returns. Loops this thread did not start through the system are left alone.
  virtual void EndOtherLoops() = 0;
};

std::unique_ptr<SystemQueue> MakeSystemQueue();

}  // namespace torvin
