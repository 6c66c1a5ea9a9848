#include "sim/Jitter.h"

#include <limits>

namespace torvin::sim {

Micros Jitter::Between(Micros low, Micros high) {
  if (high <= low) return low;
  const std::uint64_t range = static_cast<std::uint64_t>(high - low) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw = 0;
  do {
    draw = generator_();
  } while (draw >= limit);
  return low + static_cast<Micros>(draw % range);
}

}  // namespace torvin::sim
