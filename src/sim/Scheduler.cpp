/*
 * Runs queued actions once their time has come, including those that an action adds while RunDue
 * is looping.
 */
#include "sim/Scheduler.h"

namespace torvin {

void Scheduler::At(Micros when, std::function<void()> action) {
  queue_.push(Entry{when, nextSeq_++, std::move(action)});
  Changed();
}

std::optional<Micros> Scheduler::NextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.top().when;
}

void Scheduler::RunDue(Micros now) {
  while (!queue_.empty() && queue_.top().when <= now) {
    // Moved out and popped before the call, because the action may itself call At and reorder the
    // queue.
    auto action = std::move(const_cast<Entry&>(queue_.top()).action);
    queue_.pop();
    Changed();
    action();
  }
}

}  // namespace torvin
