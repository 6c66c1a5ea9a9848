#pragma once

#include "core/winsys/EventLoop.h"

namespace torvin {

// Lets the program's own events (timers, the chat output, clicks) run at a steady rhythm during a
// long run of quick steps, instead of after every step: Beat() pumps once `every` has passed since
// the last pump, and otherwise costs nothing.
class SteadyPump {
 public:
  static constexpr Micros kEvery = Millis(50);

  explicit SteadyPump(EventLoop& loop, Micros every = kEvery) : loop_(loop), every_(every), last_(loop.Now()) {}

  // Pumps when a beat is due; true when it pumped.
  bool Beat() {
    if (loop_.Now() - last_ < every_) return false;
    loop_.PumpEvents();
    last_ = loop_.Now();
    return true;
  }

 private:
  EventLoop& loop_;
  Micros every_;
  Micros last_;
};

}  // namespace torvin
