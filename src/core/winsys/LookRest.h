#pragma once

#include "util/Time.h"

namespace torvin {

// The look rest (EventLoop::SetLookRest) of a program that waits for a client on the real clock:
// four looks a second, as a person would look.
inline constexpr Micros kRealClockLookRest = Millis(250);

}  // namespace torvin
