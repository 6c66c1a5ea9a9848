#pragma once

#include "core/winsys/Clock.h"

namespace torvin {

// The virtual clock: its time moves only when the program waits or spends time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double startTimeOfDay) : start_(startTimeOfDay) {}
  Micros Now() const override { return time_.now; }
  double StartTimeOfDay() const override { return start_; }
  void SleepUntil(Micros t) override {
    if (t > time_.now) time_.now = t;
  }
  Micros AfterWork(Micros from, Micros cost) const override { return cost > 0 ? from + cost : from; }
  Micros WorkWithin(Micros cost, Micros limit) override {
    const Micros upTo = AfterWork(time_.now, cost);
    if (upTo <= limit) time_.now = upTo;
    return upTo;
  }
  SpentTime* Spent() override { return &time_; }
  bool PassesByItself() const override { return false; }
  Micros WallDuration(Micros) const override { return 0; }

 private:
  double start_;
  SpentTime time_;
};

}  // namespace torvin
