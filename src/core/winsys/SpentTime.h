#pragma once

#include "core/util/Time.h"

namespace torvin {

// Time that moves only by what the program spends or waits: the virtual clock's. A clock that
// keeps its time so gives it out (Clock::Spent), and the event loop then reads and moves it in
// place at every call into another program, the one place the program spends time most often.
struct SpentTime {
  Micros now = 0;

  // Moves by `cost` when that ends no later than `limit`; false, without moving, when it would end
  // later (a world is due before the work is over).
  bool MoveWithin(Micros cost, Micros limit) {
    const Micros upTo = cost > 0 ? now + cost : now;
    if (upTo > limit) return false;
    now = upTo;
    return true;
  }
};

}  // namespace torvin
