#include "core/util/LocalHours.h"

#include <chrono>

namespace torvin {

namespace {

// The number written in `text` at [at, at + digits), all of them digits; nothing otherwise.
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  if (text.size() < at + digits) return std::nullopt;
  int value = 0;
  for (char c : text.substr(at, digits)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<LocalHour> LocalHourOf(std::string_view isoDateTime) {
  using namespace std::chrono;
  const std::string_view text = isoDateTime;
  if (text.size() < 13 || text[4] != '-' || text[7] != '-' || text[10] != 'T') return std::nullopt;
  const std::optional<int> y = DigitsAt(text, 0, 4);
  const std::optional<int> m = DigitsAt(text, 5, 2);
  const std::optional<int> d = DigitsAt(text, 8, 2);
  const std::optional<int> h = DigitsAt(text, 11, 2);
  if (!y || !m || !d || !h || *h > 23) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  if (!date.ok()) return std::nullopt;
  return static_cast<LocalHour>(sys_days{date}.time_since_epoch().count()) * 24 + *h;
}

int HourOfDay(LocalHour hour) { return static_cast<int>(((hour % 24) + 24) % 24); }

}  // namespace torvin
