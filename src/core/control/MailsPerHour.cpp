#include "core/control/MailsPerHour.h"

namespace torvin {

void MailsPerHour::Count(LocalHour hour) {
  ++counts_[hour];
  const LocalHour newest = counts_.rbegin()->first;
  counts_.erase(counts_.begin(), counts_.lower_bound(newest - kHoursKept + 1));
}

DayOfMails MailsPerHour::DayEndingAt(LocalHour now) const {
  DayOfMails day;
  day.last = now;
  const LocalHour first = now - DayOfMails::kHours + 1;
  for (auto at = counts_.lower_bound(first); at != counts_.end() && at->first <= now; ++at) {
    day.counts[static_cast<std::size_t>(at->first - first)] = at->second;
  }
  return day;
}

}  // namespace torvin
