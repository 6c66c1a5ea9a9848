#pragma once

#include "core/winsys/Clock.h"
#include "core/winsys/TimerTable.h"

namespace torvin {

// A timer of the event loop, owned by whoever made it (EventLoop::AddTimer): the timer goes with
// its handle, so a handler never ticks into an owner that is gone. Move-only; an empty handle owns
// no timer. A handle must not outlive its loop.
class TimerHandle {
 public:
  TimerHandle() = default;
  TimerHandle(TimerHandle&& other) noexcept;
  TimerHandle& operator=(TimerHandle&& other) noexcept;
  TimerHandle(const TimerHandle&) = delete;
  TimerHandle& operator=(const TimerHandle&) = delete;
  ~TimerHandle();

  // Enabling starts a fresh interval from now; disabling drops a pending tick.
  void SetEnabled(bool enabled);
  bool Enabled() const;
  // The interval as asked for; ticks use it raised to the minimum. An enabled timer starts a
  // fresh interval from now.
  void SetInterval(int intervalMs);
  int Interval() const;
  // Called from the timer's handler that found nothing to do: its next tick comes one idle rest
  // of the loop from now rather than one interval.
  void Rest();
  // Ends a rest: the next tick comes one interval from now. Without a rest, nothing changes.
  void Wake();

 private:
  friend class EventLoop;
  TimerHandle(TimerTable& timers, const Clock& clock, TimerId id) : timers_(&timers), clock_(&clock), id_(id) {}
  void Release();

  TimerTable* timers_ = nullptr;
  const Clock* clock_ = nullptr;
  TimerId id_ = 0;
};

}  // namespace torvin
