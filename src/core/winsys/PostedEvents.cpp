#include "core/winsys/PostedEvents.h"

#include <algorithm>

namespace torvin {

void PostedEvents::At(Micros when, std::function<void()> event) {
  Posted entry{when, nextSeq_++, std::move(event)};
  auto later = std::upper_bound(events_.begin(), events_.end(), entry, [](const Posted& a, const Posted& b) {
    return a.when != b.when ? a.when < b.when : a.seq < b.seq;
  });
  events_.insert(later, std::move(entry));
}

std::function<void()> PostedEvents::TakeFirst() {
  std::function<void()> event = std::move(events_.front().event);
  events_.pop_front();
  return event;
}

}  // namespace torvin
