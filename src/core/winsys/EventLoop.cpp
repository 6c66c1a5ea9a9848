#include "core/winsys/EventLoop.h"

#include <algorithm>
#include <array>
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

EventLoop::EventLoop(Clock& clock)
    : clock_(clock),
      virtual_(dynamic_cast<VirtualClock*>(&clock)),
      system_(clock.PassesByItself() ? MakeSystemQueue() : nullptr),
      tasks_([this](Fiber& fiber) {
        const HandlerRunning running(*this);
        fiber.Resume();
      }) {
  if (system_) system_->DriveInsideOtherLoops([this] { RunInsideOtherLoop(); });
}

// Tasks still suspended are dropped without unwinding: what their handlers refer to may be gone.
EventLoop::~EventLoop() {
  for (World* world : worlds_) world->loopChanges_ = nullptr;
}

void EventLoop::AddWorld(World* world) {
  worlds_.push_back(world);
  world->loopChanges_ = &worldChanges_;
  worldDueKnown_ = false;
  worldChanges_.quietThrough = std::numeric_limits<Micros>::min();
}

void EventLoop::RemoveWorld(World* world) {
  const auto gone = std::remove(worlds_.begin(), worlds_.end(), world);
  if (gone != worlds_.end()) world->loopChanges_ = nullptr;
  worlds_.erase(gone, worlds_.end());
  worldDueKnown_ = false;
  worldChanges_.quietThrough = std::numeric_limits<Micros>::min();
}

TimerHandle EventLoop::AddTimer(int intervalMs, std::function<void()> handler) {
  return TimerHandle(*this, timers_.Add(intervalMs, std::move(handler)));
}

TimerHandle::TimerHandle(TimerHandle&& other) noexcept : loop_(other.loop_), id_(other.id_) { other.loop_ = nullptr; }

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
  if (this != &other) {
    Release();
    loop_ = other.loop_;
    id_ = other.id_;
    other.loop_ = nullptr;
  }
  return *this;
}

TimerHandle::~TimerHandle() { Release(); }

void TimerHandle::Release() {
  if (loop_ != nullptr) loop_->timers_.Remove(id_);
  loop_ = nullptr;
}

void TimerHandle::SetEnabled(bool enabled) { loop_->timers_.SetEnabled(id_, enabled, loop_->Now()); }
bool TimerHandle::Enabled() const { return loop_->timers_.Enabled(id_); }
void TimerHandle::SetInterval(int intervalMs) { loop_->timers_.SetInterval(id_, intervalMs, loop_->Now()); }
int TimerHandle::Interval() const { return loop_->timers_.Interval(id_); }
void TimerHandle::Rest() { loop_->timers_.Rest(id_, loop_->Now()); }
void TimerHandle::Wake() { loop_->timers_.Wake(id_, loop_->Now()); }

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
  next = Earliest(next, tasks_.EarliestWake());
  return Earliest(next, timers_.NextDue());
}

inline std::optional<Micros> EventLoop::NextWorldDue() const {
  // Asked at every call into another program: the worlds are asked again only once one changed.
  if (worldDueKnown_ && worldChanges_.count == worldDueChanges_) return worldDue_;
  return AskWorlds();
}

std::optional<Micros> EventLoop::AskWorlds() const {
  std::optional<Micros> next;
  for (const World* world : worlds_) next = Earliest(next, world->NextDue());
  worldDueKnown_ = true;
  worldDueChanges_ = worldChanges_.count;
  worldDue_ = next;
  worldChanges_.quietThrough = WorldsQuietThrough();
  return next;
}

void EventLoop::SpendWithWorlds(Micros cost) {
  const Micros quietThrough = WorldsQuietThrough();
  const Micros upTo = virtual_ != nullptr ? virtual_->WorkWithin(cost, quietThrough) : clock_.WorkWithin(cost, quietThrough);
  if (upTo > quietThrough) RunWorlds(upTo);
}

std::optional<Micros> EventLoop::NextDue() const { return Earliest(NextProgramDue(), NextWorldDue()); }

void EventLoop::RunWorlds(Micros upTo) {
  // Worlds act in time order among themselves: step to each one's next moment in turn. An event of
  // the system that cuts a sleep short may have given a world something new to do: look again.
  for (;;) {
    std::optional<Micros> next = NextWorldDue();
    if (!next || *next > upTo) {
      if (SleepUntil(upTo)) break;
      continue;
    }
    if (!SleepUntil(*next)) continue;
    RunWorldsDue(*next);
  }
}

void EventLoop::RunWorldsDue(Micros now) {
  // The worlds as they were when the moment came: one added or removed by another's action
  // neither acts nor is skipped this time. Kept on the stack for the usual few.
  constexpr std::size_t kUsualWorlds = 8;
  if (worlds_.size() > kUsualWorlds) {
    for (World* world : std::vector<World*>(worlds_)) world->RunDue(now);
    return;
  }
  std::array<World*, kUsualWorlds> acting{};
  const std::size_t count = worlds_.size();
  std::copy(worlds_.begin(), worlds_.end(), acting.begin());
  for (std::size_t i = 0; i < count; ++i) acting[i]->RunDue(now);
}

bool EventLoop::SleepUntil(Micros t) {
  if (!system_ || tasks_.Running() || insideOtherLoop_ > 0) {
    clock_.SleepUntil(t);
    return true;
  }
  while (Now() < t) {
    // The system's events may post the program's events or give a world something to do sooner
    // (a window procedure of the simulated client scheduling its answer): then the sleep is over.
    const std::uint64_t posted = nextSeq_;
    system_->Pump();
    const std::optional<Micros> world = NextWorldDue();
    if (nextSeq_ != posted || (world && *world < t)) return false;
    RefreshViews();
    if (system_->Wait(clock_.WallDuration(t - Now()))) {
      system_->Pump();
      return false;
    }
  }
  return true;
}

void EventLoop::PumpSystem() {
  if (!system_ || tasks_.Running() || insideOtherLoop_ > 0) return;
  system_->Pump();
  if (Now() - viewsRefreshedAt_ >= kViewRefresh) RefreshViews();
}

void EventLoop::RefreshViews() {
  viewsRefreshedAt_ = Now();
  if (viewRefresh_) viewRefresh_();
}

void EventLoop::RunWorldsUntilProgramDue(Micros upTo) {
  // As RunWorlds, but stops as soon as a world has made a program event due earlier than the
  // program expected (a chat line, a click), so that the program handles it at the moment it
  // happened, not at `upTo`.
  // An event of the system that cuts a sleep short (a click posted by a window procedure) counts
  // the same way.
  const std::optional<Micros> planned = NextProgramDue();
  const auto programCameFirst = [&] {
    const std::optional<Micros> program = NextProgramDue();
    return program && *program <= Now() && (!planned || *program < *planned);
  };
  for (;;) {
    std::optional<Micros> next = NextWorldDue();
    if (!next || *next > upTo) {
      if (SleepUntil(upTo) || programCameFirst()) return;
      continue;
    }
    if (!SleepUntil(*next)) {
      if (programCameFirst()) return;
      continue;
    }
    RunWorldsDue(*next);
    if (programCameFirst()) return;
  }
}

void EventLoop::FireTimer(TimerId id) {
  Dispatch([this, id, handler = timers_.Start(id, Now())] {
    // The timer may tick again once its handler is over, however it ended.
    struct Finish {
      EventLoop& loop;
      TimerId id;
      ~Finish() { loop.timers_.Finished(id, loop.Now()); }
    } finish{*this, id};
    handler();
  });
}

void EventLoop::Dispatch(std::function<void()> handler) {
  // Where the system may run a loop of its own (a message box, a pop-up menu) on a handler's stack,
  // every handler starts on a fiber: a handler waiting on the loop's own stack would sit below that
  // loop and could not go on until the operator closed it.
  if (OnFiberOnly() || system_) {
    tasks_.Start(std::move(handler));
    return;
  }
  inHandler_ = true;
  struct Leave {
    bool& inHandler;
    HandlerMarks& marks;
    ~Leave() {
      inHandler = false;
      marks = {};
    }
  } leave{inHandler_, stackMarks_};
  const HandlerRunning running(*this);
  try {
    handler();
  } catch (const LoopEnded&) {
    // The handler was ended by Quit() or a stop inside one of its waits.
  }
}

void EventLoop::Park(bool eachPass, Micros wakeAt) {
  const HandlerMarks& marks = tasks_.Park(eachPass, wakeAt);
  if (quitting_ || (marks.MustEnd() && holds_ == 0)) throw LoopEnded{};
}

void EventLoop::SetHandlerRunning(bool running) {
  if (running == handlerRunning_) return;
  handlerRunning_ = running;
  if (system_) system_->SetHandlerRunning(running);
}

HandlerMarks* EventLoop::CurrentMarks() {
  if (HandlerMarks* marks = tasks_.CurrentMarks()) return marks;
  return inHandler_ ? &stackMarks_ : nullptr;
}

void EventLoop::EndWaitIfEnded() {
  if (!InHandler()) return;
  if (quitting_) throw LoopEnded{};
  // A handler holding the others back finishes its short work first.
  const HandlerMarks* marks = CurrentMarks();
  if (marks && marks->MustEnd() && holds_ == 0) throw LoopEnded{};
}

void EventLoop::StopOtherHandlers() {
  tasks_.StopAllButCurrent();
  // The handler on the loop's own stack is another one when a task runs above it.
  if (tasks_.Running() && inHandler_) stackMarks_.stopped = true;
}

bool EventLoop::StoppedHandlersSettling() const {
  if (stackMarks_.stopped && stackMarks_.settling > 0) return true;
  return tasks_.AnyStoppedSettling();
}

void EventLoop::Settling::Begin() {
  if (depth_) return;
  HandlerMarks* marks = loop_.CurrentMarks();
  if (!marks) return;
  ++marks->settling;
  depth_ = &marks->settling;
  stopped_ = &marks->stopped;
}

void EventLoop::Settling::End() {
  const bool stopped = stopped_ && *stopped_;
  Leave();
  if (stopped) throw LoopEnded{};
}

void EventLoop::Settling::Leave() {
  if (depth_) --*depth_;
  depth_ = nullptr;
  stopped_ = nullptr;
}

bool EventLoop::RunProgramDue() {
  if (quitting_) return false;
  const Micros now = Now();
  bool ran = false;
  // Each event posted before this pass began and each timer due now runs once, earliest first;
  // at the same moment a posted event runs before a timer, and timers in the order they were made.
  const std::uint64_t horizon = nextSeq_;
  // The timers made before this pass, and which of them have fired in it: on the stack for the
  // usual few, since the loop passes here at every pump.
  constexpr std::size_t kUsualTimers = 64;
  const std::size_t timerCount = timers_.Count();
  std::array<bool, kUsualTimers> firedUsual{};
  std::vector<bool> firedMany(timerCount > kUsualTimers ? timerCount : 0, false);
  const auto hasFired = [&](std::size_t i) -> bool { return timerCount > kUsualTimers ? firedMany[i] : firedUsual[i]; };
  const auto markFired = [&](std::size_t i) {
    if (timerCount > kUsualTimers) {
      firedMany[i] = true;
    } else {
      firedUsual[i] = true;
    }
  };
  for (;;) {
    const bool postedDue = !posted_.empty() && posted_.front().when <= now && posted_.front().seq < horizon;
    const std::optional<TimerId> timerDue = timers_.FirstDue(timerCount, now, hasFired);
    if (postedDue && (!timerDue || posted_.front().when <= timers_.Due(*timerDue))) {
      auto event = std::move(posted_.front().event);
      posted_.pop_front();
      Dispatch(std::move(event));
    } else if (timerDue) {
      markFired(static_cast<std::size_t>(*timerDue));
      FireTimer(*timerDue);
    } else {
      break;
    }
    ran = true;
    if (quitting_) return ran;
  }
  return tasks_.ResumeReady(now, quitting_) || ran;
}

void EventLoop::PumpEvents() {
  Spend(kPumpCost);
  PumpSystem();
  EndWaitIfEnded();
  if (holds_ > 0) return;
  if (tasks_.Running()) {
    Park(/*eachPass=*/true, Now());
  } else {
    RunProgramDue();
    EndWaitIfEnded();
  }
}

void EventLoop::Step(Micros deadline) {
  PumpSystem();
  Micros target = deadline;
  if (auto next = NextDue()) target = std::min(target, std::max(*next, Now()));
  // Events that keep posting more events at the same moment must not hold a wait forever: after
  // many steps at one moment, a step takes the time of a pump (on a clock that does not move by
  // itself, the only way time moves on).
  const Micros now = Now();
  stepsAtSameTime_ = now == lastStepAt_ ? stepsAtSameTime_ + 1 : 0;
  lastStepAt_ = now;
  if (target <= now && stepsAtSameTime_ >= kStepsBeforeTimeMoves) {
    const Micros later = clock_.AfterWork(now, kPumpCost);
    target = deadline > now ? std::min(later, deadline) : later;
  }
  RunWorldsUntilProgramDue(target);
  RunProgramDue();
}

void EventLoop::HeldStep(Micros deadline) {
  Micros target = deadline;
  if (auto next = NextWorldDue()) target = std::min(target, std::max(*next, Now()));
  RunWorlds(target);
}

void EventLoop::WaitStep(Micros deadline, bool eachPass) {
  if (holds_ > 0) {
    HeldStep(deadline);
  } else if (tasks_.Running()) {
    Park(eachPass, deadline);
  } else {
    Step(deadline);
  }
}

void EventLoop::WaitUntil(Micros deadline) {
  while (Now() < deadline) {
    EndWaitIfEnded();
    if (quitting_) return;
    WaitStep(deadline, /*eachPass=*/false);
  }
  EndWaitIfEnded();
}

bool EventLoop::WaitFor(const std::function<bool()>& done, Micros timeout) {
  const Micros deadline = Now() + timeout;
  for (;;) {
    if (done()) return true;
    EndWaitIfEnded();
    if (quitting_) return false;
    if (Now() >= deadline) return false;
    WaitStep(deadline, /*eachPass=*/true);
  }
}

void EventLoop::Pause(double seconds) {
  const double timeOfDay = TimeOfDay();
  const double start = std::nearbyint(timeOfDay);
  // The end, measured on the monotonic clock from the rounded start.
  const Micros end = Now() + static_cast<Micros>(std::llround((start - timeOfDay + seconds) * kMicrosPerSecond));
  if (Now() >= end) {
    // A pause that is over as soon as it starts still lets pending events run once, so a loop
    // of pauses waiting for a handler's work always makes progress.
    PumpEvents();
    return;
  }
  WaitUntil(end);
}

void EventLoop::RunInsideOtherLoop() {
  if (!quitting_ && holds_ == 0) {
    ++insideOtherLoop_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{insideOtherLoop_};
    const Micros now = Now();
    if (const std::optional<Micros> world = NextWorldDue(); world && *world <= now) RunWorldsDue(now);
    RunProgramDue();
    if (Now() - viewsRefreshedAt_ >= kViewRefresh) RefreshViews();
  }
  if (quitting_ && system_) system_->EndOtherLoops();
}

void EventLoop::Run() {
  while (!quitting_) {
    std::optional<Micros> next = NextDue();
    if (!next) {
      // Nothing is due: where time does not pass by itself, nothing ever will be.
      if (!clock_.PassesByItself()) return;
      RunWorlds(Now() + kIdleSleep);
      continue;
    }
    Step(*next);
  }
  // Each task, resumed while the loop is quitting, unwinds from its wait and returns.
  tasks_.Cancel();
}

}  // namespace torvin
