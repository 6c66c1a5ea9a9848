/*
 * Keeps timed actions in a heap and runs those due, calling Changed() whenever the next due time
 * may have moved.
 */
#include "wintree/Scheduler.h"

#include <algorithm>

namespace torvin {

void Scheduler::At(Micros when, std::function<void()> action) {
  queue_.push(Entry{when, nextSeq_++, std::move(action)});
  Changed();
}

void Scheduler::HoldUntil(Micros until) {
  heldUntil_ = std::max(heldUntil_, until);
  Changed();
}

std::optional<Micros> Scheduler::NextDue() const {
  if (queue_.empty()) return std::nullopt;
  return std::max(queue_.top().when, heldUntil_);
}

void Scheduler::RunDue(Micros now) {
  if (now < heldUntil_) return;
  while (!queue_.empty() && queue_.top().when <= now) {
    // Moving out only the action leaves `when` and `seq`, which order the heap, intact for pop().
    // Popping first lets the action call At().
    auto action = std::move(const_cast<Entry&>(queue_.top()).action);
    queue_.pop();
    Changed();
    action();
  }
}

}  // namespace torvin
