#pragma once

#include <array>
#include <map>

#include "core/util/LocalHours.h"

namespace torvin {

// The mails served in each of the kHours local hours that end with `last`, oldest first: the
// last count is `last`'s own, the hour still running.
struct DayOfMails {
  static constexpr int kHours = 24;
  std::array<int, kHours> counts{};
  LocalHour last = 0;
};

// How many mails were served in each local hour, for as long as the last day needs: what the log
// of served requests held at start-up and what the running server serves. Hours more than two
// days before the newest one counted are forgotten, so that a server left running for weeks keeps
// days of hours, not weeks of them, and a clock set back by an hour or so (summer time's end) still
// finds a whole day.
class MailsPerHour {
 public:
  // One more mail served in `hour`.
  void Count(LocalHour hour);
  // The day of hours that ends with `now`'s. Hours after `now` (a clock set back) are not in it.
  DayOfMails DayEndingAt(LocalHour now) const;

 private:
  static constexpr int kHoursKept = 2 * DayOfMails::kHours;
  std::map<LocalHour, int> counts_;
};

}  // namespace torvin
