#include "winsys/EventLoop.h"

#include <algorithm>
#include <cmath>

namespace torvin {

namespace {
constexpr Micros kIdleSleep = Millis(50);

std::optional<Micros> Earliest(std::optional<Micros> a, std::optional<Micros> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}
}  // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock) {}

void EventLoop::AddWorld(World* world) { worlds_.push_back(world); }

void EventLoop::RemoveWorld(World* world) {
  worlds_.erase(std::remove(worlds_.begin(), worlds_.end(), world), worlds_.end());
}

int EventLoop::Effective(int intervalMs) { return std::max(intervalMs, kMinTimerIntervalMs); }

EventLoop::Timer& EventLoop::At(TimerId id) { return timers_.at(static_cast<size_t>(id)); }
const EventLoop::Timer& EventLoop::At(TimerId id) const { return timers_.at(static_cast<size_t>(id)); }

TimerId EventLoop::AddTimer(int intervalMs, std::function<void()> handler) {
  Timer timer;
  timer.interval = intervalMs;
  timer.handler = std::move(handler);
  timers_.push_back(std::move(timer));
  return static_cast<TimerId>(timers_.size() - 1);
}

void EventLoop::SetTimerEnabled(TimerId id, bool enabled) {
  Timer& timer = At(id);
  if (enabled && !timer.enabled) timer.due = Now() + Millis(Effective(timer.interval));
  timer.enabled = enabled;
}

bool EventLoop::TimerEnabled(TimerId id) const { return At(id).enabled; }

void EventLoop::SetTimerInterval(TimerId id, int intervalMs) {
  Timer& timer = At(id);
  timer.interval = intervalMs;
  if (timer.enabled) timer.due = Now() + Millis(Effective(intervalMs));
}

int EventLoop::TimerInterval(TimerId id) const { return At(id).interval; }

void EventLoop::Post(std::function<void()> event) { PostAt(Now(), std::move(event)); }

void EventLoop::PostAt(Micros when, std::function<void()> event) {
  Posted entry{when, nextSeq_++, std::move(event)};
  auto later = std::upper_bound(posted_.begin(), posted_.end(), entry, [](const Posted& a, const Posted& b) {
    return a.when != b.when ? a.when < b.when : a.seq < b.seq;
  });
  posted_.insert(later, std::move(entry));
}

std::optional<Micros> EventLoop::NextProgramDue() const {
  std::optional<Micros> next;
  if (!posted_.empty()) next = posted_.front().when;
  for (const Timer& timer : timers_) {
    if (timer.enabled && !timer.running) next = Earliest(next, timer.due);
  }
  return next;
}

std::optional<Micros> EventLoop::NextWorldDue() const {
  std::optional<Micros> next;
  for (const World* world : worlds_) next = Earliest(next, world->NextDue());
  return next;
}

std::optional<Micros> EventLoop::NextDue() const { return Earliest(NextProgramDue(), NextWorldDue()); }

void EventLoop::RunWorlds(Micros upTo) {
  // Worlds act in time order among themselves: step to each one's next moment in turn.
  for (;;) {
    std::optional<Micros> next = NextWorldDue();
    if (!next || *next > upTo) break;
    clock_.SleepUntil(*next);
    for (World* world : std::vector<World*>(worlds_)) world->RunDue(*next);
  }
  clock_.SleepUntil(upTo);
}

void EventLoop::Spend(Micros cost) {
  if (clock_.IsVirtual()) {
    RunWorlds(Now() + cost);
  } else {
    RunWorlds(Now());
  }
}

void EventLoop::FireTimer(TimerId id) {
  Timer& timer = At(id);
  const Micros firedAt = Now();
  timer.running = true;
  timer.due = firedAt + Millis(Effective(timer.interval));
  auto handler = timer.handler;
  handler();
  Timer& after = At(id);
  after.running = false;
  // Ticks that fell due while the handler ran are skipped, not queued.
  const Micros end = Now();
  if (after.due <= end) after.due = end + Millis(Effective(after.interval));
}

bool EventLoop::RunProgramDue() {
  if (quitting_) return false;
  const Micros now = Now();
  bool ran = false;
  // Events posted before this pass began, then timers due now, each once, in time order.
  std::uint64_t horizon = nextSeq_;
  while (!posted_.empty() && posted_.front().when <= now && posted_.front().seq < horizon) {
    auto event = std::move(posted_.front().event);
    posted_.pop_front();
    event();
    ran = true;
    if (quitting_) return ran;
  }
  std::vector<TimerId> due;
  for (size_t i = 0; i < timers_.size(); ++i) {
    const Timer& timer = timers_[i];
    if (timer.enabled && !timer.running && timer.due <= now) due.push_back(static_cast<TimerId>(i));
  }
  std::stable_sort(due.begin(), due.end(), [this](TimerId a, TimerId b) { return At(a).due < At(b).due; });
  for (TimerId id : due) {
    const Timer& timer = At(id);
    if (!timer.enabled || timer.running || timer.due > Now()) continue;  // changed by an earlier handler
    FireTimer(id);
    ran = true;
    if (quitting_) return ran;
  }
  return ran;
}

void EventLoop::PumpEvents() {
  if (clock_.IsVirtual()) {
    Spend(kPumpCost);
  } else {
    RunWorlds(Now());
  }
  RunProgramDue();
}

void EventLoop::Step(Micros deadline) {
  Micros target = deadline;
  if (auto next = NextDue()) target = std::min(target, std::max(*next, Now()));
  RunWorlds(target);
  RunProgramDue();
}

void EventLoop::WaitUntil(Micros deadline) {
  while (!quitting_ && Now() < deadline) Step(deadline);
}

bool EventLoop::WaitFor(const std::function<bool()>& done, Micros timeout) {
  const Micros deadline = Now() + timeout;
  for (;;) {
    if (done()) return true;
    if (quitting_ || Now() >= deadline) return false;
    Step(deadline);
  }
}

void EventLoop::Pause(double seconds) {
  const double timeOfDay = TimeOfDay();
  const double start = std::nearbyint(timeOfDay);
  // The end, measured on the monotonic clock from the rounded start.
  const Micros end = Now() + static_cast<Micros>(std::llround((start - timeOfDay + seconds) * kMicrosPerSecond));
  WaitUntil(end);
}

void EventLoop::Run() {
  while (!quitting_) {
    std::optional<Micros> next = NextDue();
    if (!next) {
      if (clock_.IsVirtual()) return;
      RunWorlds(Now() + kIdleSleep);
      continue;
    }
    Step(*next);
  }
}

}  // namespace torvin
