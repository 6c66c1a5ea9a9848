#pragma once

#include "core/winsys/Clock.h"

namespace torvin {

// The virtual clock: its time moves only when the program waits or spends time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double startTimeOfDay) : start_(startTimeOfDay) {}
  Micros Now() const override { return now_; }
  double StartTimeOfDay() const override { return start_; }
  void SleepUntil(Micros t) override {
    if (t > now_) now_ = t;
  }
  Micros AfterWork(Micros from, Micros cost) const override { return cost > 0 ? from + cost : from; }
  Micros WorkWithin(Micros cost, Micros limit) override {
    const Micros upTo = AfterWork(now_, cost);
    if (upTo <= limit) now_ = upTo;
    return upTo;
  }
  // Moves by `cost`, as WorkWithin would, when that ends no later than `limit`.
  bool MoveWithin(Micros cost, Micros limit) override {
    const Micros upTo = AfterWork(now_, cost);
    if (upTo > limit) return false;
    now_ = upTo;
    return true;
  }
  bool PassesByItself() const override { return false; }
  Micros WallDuration(Micros) const override { return 0; }

 private:
  double start_;
  Micros now_ = 0;
};

}  // namespace torvin
