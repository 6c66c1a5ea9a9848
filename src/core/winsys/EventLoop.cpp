#include "core/winsys/EventLoop.h"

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

EventLoop::EventLoop(Clock& clock)
    : clock_(clock),
      spent_(clock.Spent()),
      system_(clock.PassesByItself() ? MakeSystemQueue() : nullptr),
      tasks_([this](Fiber& fiber) {
        const HandlerRunning running(*this);
        fiber.Resume();
      }) {
  if (system_) system_->DriveInsideOtherLoops([this] { RunInsideOtherLoop(); });
}

// Tasks still suspended are dropped without unwinding: what their handlers refer to may be gone.
EventLoop::~EventLoop() = default;

TimerHandle EventLoop::AddTimer(int intervalMs, std::function<void()> handler) {
  return TimerHandle(timers_, clock_, timers_.Add(intervalMs, std::move(handler)));
}

void EventLoop::Post(std::function<void()> event) { PostAt(Now(), std::move(event)); }

void EventLoop::PostAt(Micros when, std::function<void()> event) { posted_.At(when, std::move(event)); }

std::optional<Micros> EventLoop::NextProgramDue() const {
  std::optional<Micros> next = posted_.NextDue();
  next = Earliest(next, tasks_.EarliestWake());
  return Earliest(next, timers_.NextDue());
}

void EventLoop::SpendWithWorlds(Micros cost) {
  const Micros quietThrough = worlds_.QuietThrough();
  const Micros upTo = clock_.WorkWithin(cost, quietThrough);
  if (upTo > quietThrough) RunWorlds(upTo);
}

std::optional<Micros> EventLoop::NextDue() const { return Earliest(NextProgramDue(), worlds_.NextDue()); }

void EventLoop::RunWorlds(Micros upTo) {
  // Worlds act in time order among themselves: step to each one's next moment in turn. An event of
  // the system that cuts a sleep short may have given a world something new to do: look again.
  for (;;) {
    std::optional<Micros> next = worlds_.NextDue();
    if (!next || *next > upTo) {
      if (SleepUntil(upTo)) break;
      continue;
    }
    if (!SleepUntil(*next)) continue;
    worlds_.RunDue(*next);
  }
}

bool EventLoop::SleepUntil(Micros t) {
  if (!system_ || tasks_.Running() || insideOtherLoop_ > 0) {
    clock_.SleepUntil(t);
    return true;
  }
  while (Now() < t) {
    // The system's events may post the program's events or give a world something to do sooner
    // (a window procedure of the simulated client scheduling its answer): then the sleep is over.
    const std::uint64_t posted = posted_.Mark();
    system_->Pump();
    const std::optional<Micros> world = worlds_.NextDue();
    if (posted_.Mark() != posted || (world && *world < t)) return false;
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
    std::optional<Micros> next = worlds_.NextDue();
    if (!next || *next > upTo) {
      if (SleepUntil(upTo) || programCameFirst()) return;
      continue;
    }
    if (!SleepUntil(*next)) {
      if (programCameFirst()) return;
      continue;
    }
    worlds_.RunDue(*next);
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
  const std::uint64_t horizon = posted_.Mark();
  TimerTable::Pass timers(timers_);
  for (;;) {
    const bool postedDue = posted_.FirstDueBefore(now, horizon);
    const std::optional<TimerId> timerDue = timers.FirstDue(now);
    if (postedDue && (!timerDue || *posted_.NextDue() <= timers_.Due(*timerDue))) {
      Dispatch(posted_.TakeFirst());
    } else if (timerDue) {
      timers.Fired(*timerDue);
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
  if (auto next = worlds_.NextDue()) target = std::min(target, std::max(*next, Now()));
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
    if (const std::optional<Micros> world = worlds_.NextDue(); world && *world <= now) worlds_.RunDue(now);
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
