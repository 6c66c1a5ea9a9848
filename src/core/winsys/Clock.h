#pragma once

#include <memory>

#include "core/util/Time.h"
#include "core/winsys/SpentTime.h"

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

  // The moment work of `cost` begun at `from` is over, as far as the program must account for it.
  // On the virtual clock time moves only by what the program spends: `from` + `cost`. Real work
  // takes its real time by itself, so on the real clock it is `from`.
  virtual Micros AfterWork(Micros from, Micros cost) const = 0;

  // Work of `cost` begun now: the moment it is over, AfterWork(Now(), cost). When that moment is
  // no later than `limit`, the clock has also slept until it (SleepUntil); otherwise nothing has
  // moved. A call into another program that no world has to answer in the meantime is one call.
  virtual Micros WorkWithin(Micros cost, Micros limit) = 0;

  // Where time moves only by what the program spends (the virtual clock), that time, for the event
  // loop to read and move in place; nullptr where time passes by itself. The same for the clock's
  // whole life.
  virtual SpentTime* Spent() { return nullptr; }

  // Whether time passes while the program does nothing (the real clock). Where it does not (the
  // virtual clock), nothing can happen once nothing is due, and the system has no events to bring.
  virtual bool PassesByItself() const = 0;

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
