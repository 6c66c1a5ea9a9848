#pragma once

// The ground of the tests' ladder: a virtual clock and the event loop that runs on it. Every rung
// above adds one thing to the one below (README.md): TreeRig the simulated window tree, ClientRig
// the simulated client in that tree, ServerRig the whole server driving that client.

#include <functional>
#include <memory>
#include <utility>

#include "core/util/Time.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"

namespace torvin::testing {

struct TimeRig {
  explicit TimeRig(std::unique_ptr<Clock> virtualClock = MakeVirtualClock())
      : clock(std::move(virtualClock)), loop(*clock) {}

  // Lets `seconds` of virtual time pass while the loop handles what falls due.
  void RunFor(double seconds) { loop.WaitUntil(loop.Now() + Seconds(seconds)); }
  // Runs until `done` holds or `seconds` have passed; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) { return loop.WaitFor(done, Seconds(seconds)); }

  std::unique_ptr<Clock> clock;
  EventLoop loop;
};

}  // namespace torvin::testing
