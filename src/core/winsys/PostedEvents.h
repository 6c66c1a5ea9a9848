#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "core/util/Time.h"

namespace torvin {

// The events posted to an event loop, each to run at the first pump at or after its moment;
// those of one moment in the order they were posted.
class PostedEvents {
 public:
  void At(Micros when, std::function<void()> event);

  std::optional<Micros> NextDue() const {
    if (events_.empty()) return std::nullopt;
    return events_.front().when;
  }
  // Where the posting stands now: an event posted from here on lies beyond it. A pass that runs
  // only the events before its mark cannot be held forever by events that post more.
  std::uint64_t Mark() const { return nextSeq_; }
  // Whether the first event is due at `now` and was posted before `mark`.
  bool FirstDueBefore(Micros now, std::uint64_t mark) const {
    return !events_.empty() && events_.front().when <= now && events_.front().seq < mark;
  }
  // The first event, taken out to run.
  std::function<void()> TakeFirst();

 private:
  struct Posted {
    Micros when;
    std::uint64_t seq;
    std::function<void()> event;
  };
  std::deque<Posted> events_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace torvin
