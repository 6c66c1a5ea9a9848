#pragma once

#include <cstdlib>

namespace torvin::testing {

// The number the environment variable `name` holds (a longer soak run, say); `fallback` when unset
// or empty.
inline long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace torvin::testing
