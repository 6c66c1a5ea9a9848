#pragma once

#include <memory>

#include "util/Time.h"

namespace torvin {

// The program's sense of time. Two kinds stand behind this interface: a virtual clock, whose time
// moves only when the program waits or spends time, and the real clock.
class Clock {
 public:
  virtual ~Clock() = default;

  // Time since the run began. Never decreases.
  virtual Micros Now() const = 0;

  // Seconds since midnight at the moment the run began, with fractions.
  virtual double StartTimeOfDay() const = 0;

  // Blocks until Now() >= t. The virtual clock jumps there at once; the real clock sleeps.
  // A t in the past returns at once.
  virtual void SleepUntil(Micros t) = 0;

  // Accounts for work that takes time. The virtual clock moves forward by `cost`; the real
  // clock ignores it, since real work takes real time by itself.
  virtual void Spend(Micros cost) = 0;

  virtual bool IsVirtual() const = 0;

  // How long `span` of this clock's time lasts on the wall clock (the real clock may run faster).
  virtual Micros WallDuration(Micros span) const = 0;

  // Seconds since midnight now, wrapping at midnight.
  double TimeOfDay() const;
};

// Starts at `startTimeOfDay` seconds after midnight.
std::unique_ptr<Clock> MakeVirtualClock(double startTimeOfDay = 12 * 3600.0);

// Real time. `speed` > 1 makes time run faster than the wall clock (for demonstrations).
// `startsAt` is the clock's time at its making, for a run that began before this program did.
std::unique_ptr<Clock> MakeRealClock(double speed = 1.0, Micros startsAt = 0);

}  // namespace torvin
