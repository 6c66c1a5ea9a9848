#pragma once

#include <chrono>
#include <cstdint>

namespace torvin::win32 {

// Milliseconds since 1970 on the wall clock: how two programs of one run agree on when it began.
inline std::int64_t WallMillisNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace torvin::win32
