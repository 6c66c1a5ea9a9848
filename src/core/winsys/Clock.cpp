#include "core/winsys/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "core/winsys/SteadyTime.h"
#include "core/winsys/VirtualClock.h"

namespace torvin {

double Clock::TimeOfDay() const {
  return std::fmod(StartTimeOfDay() + static_cast<double>(Now()) / kMicrosPerSecond, kSecondsPerDay);
}

namespace {

class RealClock final : public Clock {
 public:
  RealClock(double speed, Micros startsAt)
      : speed_(speed > 0 ? speed : 1.0), startsAt_(startsAt), origin_(SteadyMicros()) {
    // The local time of day at the origin, with the fraction of the second, which Pause rounds.
    const auto wall = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(wall);
    const auto fraction = std::chrono::duration<double>(wall - std::chrono::system_clock::from_time_t(t)).count();
    std::tm local{};
    if (std::tm* parts = std::localtime(&t)) local = *parts;
    const double now = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    start_ = std::fmod(now - static_cast<double>(startsAt) / kMicrosPerSecond + kSecondsPerDay, kSecondsPerDay);
  }
  Micros Now() const override {
    const Micros elapsed = SteadyMicros() - origin_;
    return startsAt_ + static_cast<Micros>(static_cast<double>(elapsed) * speed_);
  }
  double StartTimeOfDay() const override { return start_; }
  void SleepUntil(Micros t) override {
    Micros now = Now();
    if (t <= now) return;
    auto wall = std::chrono::microseconds(static_cast<std::int64_t>(static_cast<double>(t - now) / speed_));
    std::this_thread::sleep_for(wall);
  }
  Micros AfterWork(Micros from, Micros) const override { return from; }
  // The work has taken its time already: there is nothing to sleep.
  Micros WorkWithin(Micros, Micros) override { return Now(); }
  bool PassesByItself() const override { return true; }
  Micros WallDuration(Micros span) const override { return static_cast<Micros>(static_cast<double>(span) / speed_); }

 private:
  double speed_;
  Micros startsAt_;
  Micros origin_;
  double start_ = 0;
};

}  // namespace

std::unique_ptr<Clock> MakeVirtualClock(double startTimeOfDay) {
  return std::make_unique<VirtualClock>(startTimeOfDay);
}

std::unique_ptr<Clock> MakeRealClock(double speed, Micros startsAt) {
  return std::make_unique<RealClock>(speed, startsAt);
}

}  // namespace torvin
