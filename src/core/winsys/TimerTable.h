#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/util/Time.h"

namespace torvin {

using TimerId = int;

// The event loop's timers: each one's interval, whether it is on, when it next ticks and whether
// its handler runs now. A timer keeps its id, and its place in the order timers were made, for
// the table's whole life; a removed one stays as an empty place.
class TimerTable {
 public:
  // Windows raises every timer interval to at least this much; so does the table, on every clock.
  static constexpr int kMinIntervalMs = 10;

  // A new timer, disabled.
  TimerId Add(int intervalMs, std::function<void()> handler);
  // The timer never ticks again and lets go of its handler.
  void Remove(TimerId id);

  // Enabling starts a fresh interval from `now`; disabling drops a pending tick.
  void SetEnabled(TimerId id, bool enabled, Micros now);
  bool Enabled(TimerId id) const { return At(id).enabled; }
  // An enabled timer starts a fresh interval from `now`.
  void SetInterval(TimerId id, int intervalMs, Micros now);
  int Interval(TimerId id) const { return At(id).interval; }
  // The next tick comes one idle rest from `now` rather than one interval (none while the rest is 0).
  void Rest(TimerId id, Micros now);
  // Ends a rest: the next tick comes one interval from `now`.
  void Wake(TimerId id, Micros now);
  void SetIdleRest(Micros rest) { idleRest_ = rest; }

  // The earliest tick of a timer that may tick (enabled, its handler not running), if any. Asked
  // at every pass of the loop: worked out again only after a timer changed.
  std::optional<Micros> NextDue() const;
  // How many timers were made; ids are 0 up to it.
  std::size_t Count() const { return timers_.size(); }
  // Of the first `count` timers made, those due at `now` and not yet `fired`, the earliest (the
  // first made among equals).
  template <class Fired>
  std::optional<TimerId> FirstDue(std::size_t count, Micros now, const Fired& fired) const {
    std::optional<TimerId> first;
    const std::optional<Micros> earliest = NextDue();
    if (!earliest || *earliest > now) return first;
    for (std::size_t i = 0; i < count; ++i) {
      const Timer& timer = timers_[i];
      if (fired(i) || !timer.enabled || timer.running || timer.due > now) continue;
      if (!first || timer.due < At(*first).due) first = static_cast<TimerId>(i);
    }
    return first;
  }
  Micros Due(TimerId id) const { return At(id).due; }

  // A tick begins at `now`: the timer's handler runs (the handler given back) and the timer does
  // not tick again until Finished.
  std::function<void()> Start(TimerId id, Micros now);
  // The handler is over at `now`, however it ended. Ticks that fell due meanwhile are skipped.
  void Finished(TimerId id, Micros now);

 private:
  struct Timer {
    int interval = 0;
    bool enabled = false;
    bool running = false;
    Micros due = 0;
    std::function<void()> handler;
  };
  static Micros IntervalOf(int intervalMs);
  // Every change of a timer goes through here, which forgets NextDue's last answer.
  Timer& At(TimerId id) {
    nextDueKnown_ = false;
    return timers_.at(static_cast<std::size_t>(id));
  }
  const Timer& At(TimerId id) const { return timers_.at(static_cast<std::size_t>(id)); }

  std::vector<Timer> timers_;
  Micros idleRest_ = 0;
  mutable bool nextDueKnown_ = false;
  mutable std::optional<Micros> nextDue_;
};

}  // namespace torvin
