#include "core/winsys/TimerTable.h"

#include <algorithm>

namespace torvin {

Micros TimerTable::IntervalOf(int intervalMs) { return Millis(std::max(intervalMs, kMinIntervalMs)); }

TimerId TimerTable::Add(int intervalMs, std::function<void()> handler) {
  Timer timer;
  timer.interval = intervalMs;
  timer.handler = std::move(handler);
  timers_.push_back(std::move(timer));
  nextDueKnown_ = false;
  return static_cast<TimerId>(timers_.size() - 1);
}

void TimerTable::Remove(TimerId id) {
  // The place stays, empty, so that the other timers keep their ids and their order.
  Timer& timer = At(id);
  timer.enabled = false;
  timer.handler = nullptr;
}

void TimerTable::SetEnabled(TimerId id, bool enabled, Micros now) {
  Timer& timer = At(id);
  // Enabling a timer that is already on keeps its due time, so repeated calls cannot postpone the
  // tick.
  if (enabled && !timer.enabled) timer.due = now + IntervalOf(timer.interval);
  timer.enabled = enabled;
}

void TimerTable::SetInterval(TimerId id, int intervalMs, Micros now) {
  Timer& timer = At(id);
  timer.interval = intervalMs;
  if (timer.enabled) timer.due = now + IntervalOf(intervalMs);
}

void TimerTable::Rest(TimerId id, Micros now) {
  Timer& timer = At(id);
  if (timer.enabled && idleRest_ > 0) timer.due = std::max(timer.due, now + idleRest_);
}

void TimerTable::Wake(TimerId id, Micros now) {
  Timer& timer = At(id);
  const Micros next = now + IntervalOf(timer.interval);
  // Only brings the tick nearer: one due sooner than a full interval stays.
  if (timer.enabled && !timer.running && timer.due > next) timer.due = next;
}

std::optional<Micros> TimerTable::NextDue() const {
  if (nextDueKnown_) return nextDue_;
  std::optional<Micros> next;
  for (const Timer& timer : timers_) {
    if (timer.enabled && !timer.running && (!next || timer.due < *next)) next = timer.due;
  }
  nextDueKnown_ = true;
  nextDue_ = next;
  return next;
}

std::optional<TimerId> TimerTable::Pass::FirstDue(Micros now) const {
  std::optional<TimerId> first;
  const std::optional<Micros> earliest = table_.NextDue();
  if (!earliest || *earliest > now) return first;
  for (std::size_t i = 0; i < count_; ++i) {
    const Timer& timer = table_.timers_[i];
    if (HasFired(i) || !timer.enabled || timer.running || timer.due > now) continue;
    if (!first || timer.due < table_.At(*first).due) first = static_cast<TimerId>(i);
  }
  return first;
}

std::function<void()> TimerTable::Start(TimerId id, Micros now) {
  Timer& timer = At(id);
  timer.running = true;
  timer.due = now + IntervalOf(timer.interval);
  // Returned as a copy, which outlives a Remove or a growing timers_ during the run.
  return timer.handler;
}

void TimerTable::Finished(TimerId id, Micros now) {
  Timer& timer = At(id);
  timer.running = false;
  // At 100 ms, started at 0: ending at 60 keeps the tick at 100, ending at 250 moves it to 350.
  if (timer.due <= now) timer.due = now + IntervalOf(timer.interval);
}

}  // namespace torvin
