#pragma once

#include <array>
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
  // One pass of the loop over what is due at one moment: each timer made before the pass began
  // ticks at most once in it, earliest first (the first made among equals). Which have ticked is
  // kept on the stack for the usual few timers, since the loop makes a pass at every pump.
  class Pass {
   public:
    explicit Pass(const TimerTable& table)
        : table_(table), count_(table.timers_.size()), firedMany_(count_ > kUsualTimers ? count_ : 0, false) {}
    // The earliest timer due at `now` that has not ticked in this pass, if any.
    std::optional<TimerId> FirstDue(Micros now) const;
    // `id` ticks in this pass.
    void Fired(TimerId id) {
      const auto i = static_cast<std::size_t>(id);
      if (count_ > kUsualTimers) {
        firedMany_[i] = true;
      } else {
        firedUsual_[i] = true;
      }
    }

   private:
    static constexpr std::size_t kUsualTimers = 64;
    bool HasFired(std::size_t i) const { return count_ > kUsualTimers ? firedMany_[i] : firedUsual_[i]; }
    const TimerTable& table_;
    const std::size_t count_;
    std::array<bool, kUsualTimers> firedUsual_{};
    std::vector<bool> firedMany_;
  };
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
