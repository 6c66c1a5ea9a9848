#pragma once

#include <cstdint>
#include <random>

#include "core/util/Time.h"

namespace torvin::sim {

// The client's seeded chance: how much later than its usual latency a thing happens. The same
// seed gives the same run on every platform (no standard distribution is used, only the
// generator's raw draws).
class Jitter {
 public:
  explicit Jitter(std::uint32_t seed) : generator_(seed) {}

  // A time from `low` to `high`, both included, each microsecond equally likely.
  Micros Between(Micros low, Micros high);
  // `base` plus up to `percent` percent of it.
  Micros Spread(Micros base, int percent) {
    return base <= 0 || percent <= 0 ? base : Between(base, base + base * percent / 100);
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace torvin::sim
