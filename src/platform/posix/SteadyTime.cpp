#include "core/winsys/SteadyTime.h"

#include <chrono>

namespace torvin {

Micros SteadyMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace torvin
