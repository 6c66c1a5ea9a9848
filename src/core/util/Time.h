#pragma once

#include <cstdint>

namespace torvin {

// Microseconds since the run began. Every clock, timer and scheduled action speaks this unit.
using Micros = std::int64_t;

constexpr Micros kMicrosPerMilli = 1000;
constexpr Micros kMicrosPerSecond = 1000 * kMicrosPerMilli;
constexpr double kSecondsPerDay = 86400.0;

constexpr Micros Millis(std::int64_t ms) { return ms * kMicrosPerMilli; }
constexpr Micros Seconds(double s) { return static_cast<Micros>(s * kMicrosPerSecond); }

}  // namespace torvin
