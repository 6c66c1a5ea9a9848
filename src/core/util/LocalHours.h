#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvin {

// An hour of the local calendar, numbered from 1970-01-01T00: two moments of the same local hour
// have the same number, and the next hour's number is one more, across midnight and month ends.
using LocalHour = std::int64_t;

// The hour of a local date and time in ISO 8601 ("2000-08-09T14:03:07"; what follows the hour is
// not read); nothing when the text does not begin with a real date and hour.
std::optional<LocalHour> LocalHourOf(std::string_view isoDateTime);

// The hour's place in its day, 0 to 23.
int HourOfDay(LocalHour hour);

}  // namespace torvin
