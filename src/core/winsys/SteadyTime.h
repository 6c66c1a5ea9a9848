#pragma once

#include "core/util/Time.h"

namespace torvin {

// Microseconds since some fixed moment, on a clock that only moves forward, whatever is done to
// the wall clock, and for as long as the machine runs. The platform provides it.
Micros SteadyMicros();

}  // namespace torvin
