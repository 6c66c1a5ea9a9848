#pragma once

#include "core/util/Time.h"

namespace torvin {

// The look rest (EventLoop::SetLookRest) of a program that waits for a client on the real clock:
// four looks a second, as a person would look.
inline constexpr Micros kRealClockLookRest = Millis(250);

// The idle rest (EventLoop::SetIdleRest) of a program beside a client on the real clock: a serving
// timer with nothing to do looks once a second instead of a thousand times. A chatter's command
// wakes it at once; the idle prompts and the rhythm timers' flags wait at most that second.
inline constexpr Micros kRealClockIdleRest = Millis(1000);

}  // namespace torvin
