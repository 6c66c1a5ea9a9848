#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/winsys/Clock.h"
#include "core/winsys/Fiber.h"
#include "core/winsys/PostedEvents.h"
#include "core/winsys/SystemQueue.h"
#include "core/winsys/Tasks.h"
#include "core/winsys/TimerHandle.h"
#include "core/winsys/TimerTable.h"
#include "core/winsys/World.h"
#include "core/winsys/Worlds.h"

namespace torvin {

// Thrown inside a handler once the loop is quitting: it unwinds the handler, which never resumes.
// The loop catches it; handlers never do.
struct LoopEnded {};

// The program's one event loop: timers, posted events and the worlds beside the program, all on
// one thread. Created in main and passed to whoever needs it.
//
// Handlers run only inside PumpEvents, Pause, WaitUntil, WaitFor and Run. A timer's handler is
// never re-entered: a tick that falls due while its own handler is still running is skipped.
//
// A handler that starts while another handler waits runs on a fiber of its own. Its waits then
// yield instead of holding the stack, so each waiting handler goes on as soon as its own wait is
// over, whatever started later: a click that waits for the room during the chat output lets the
// chat output finish and go on saying lines, and a wait begun during a mail forward lets the
// forward end. Handlers run one at a time; one gives way to another only inside its waits.
class EventLoop {
 public:
  // Windows raises every timer interval to at least this much; so does this loop, on every clock.
  static constexpr int kMinTimerIntervalMs = TimerTable::kMinIntervalMs;
  // What one PumpEvents costs on the virtual clock, so that a loop that pumps while it waits for
  // something outside the program sees time pass.
  static constexpr Micros kPumpCost = 1000;

  explicit EventLoop(Clock& clock);
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Micros Now() const { return spent_ != nullptr ? spent_->now : clock_.Now(); }
  // Seconds since midnight, with fractions.
  double TimeOfDay() const { return clock_.TimeOfDay(); }

  // Lets `world` act as time passes. The loop does not own it; it must outlive the loop's use.
  void AddWorld(World* world) { worlds_.Add(world); }
  void RemoveWorld(World* world) { worlds_.Remove(world); }

  // A new timer, disabled, with `intervalMs` (raised to the minimum). It lives as long as the
  // handle given back; a handler already running when its handle goes runs to its end.
  [[nodiscard]] TimerHandle AddTimer(int intervalMs, std::function<void()> handler);
  // A timer's handler that found nothing to do may have its next tick wait one idle rest from now
  // rather than one interval (TimerHandle::Rest). The rest is zero unless set, which keeps every
  // tick on time as the scenarios' exact timings need; a program beside a real client sets one so
  // that a fast timer with nothing to do does not keep the processor awake.
  void SetIdleRest(Micros rest) { timers_.SetIdleRest(rest); }
  // Between two looks at another program that has not yet done what a wait waits for, the wait
  // sleeps this long (Waiter::Repeat). Zero unless set, which keeps the scenarios' exact timings; a
  // program beside a real client sets a few looks a second, so that waiting costs no processor.
  void SetLookRest(Micros rest) { lookRest_ = rest; }
  Micros LookRest() const { return lookRest_; }

  // Windows drawn from the models bring themselves up to date here: each time the loop is about
  // to sleep on the system's queue, and every kViewRefresh while it pumps without sleeping. An idle
  // program then wakes for nothing but its own timers.
  static constexpr Micros kViewRefresh = 30 * kMicrosPerMilli;
  void SetViewRefresh(std::function<void()> refresh) { viewRefresh_ = std::move(refresh); }

  // Queues `event` to run at the next pump (or, with PostAt, the first pump at or after `when`).
  void Post(std::function<void()> event);
  void PostAt(Micros when, std::function<void()> event);

  // Runs every posted event and timer tick that is due now, once each, then returns. On the
  // virtual clock it first spends kPumpCost.
  void PumpEvents();

  // Waits `seconds` while running events. The start is the time of day to the nearest whole
  // second, so a 1-second pause started at 10.6 s returns at 12.0 s and one started at 10.4 s at
  // 11.0 s. Measured on the monotonic clock, so a pause over midnight still lasts its length.
  void Pause(double seconds);

  // Runs events in time order until `deadline`, sleeping (never spinning) in between.
  void WaitUntil(Micros deadline);

  // Runs events in time order until done() holds or `timeout` has passed; true when done() held.
  // done() is tested first, and again after every event.
  bool WaitFor(const std::function<bool()>& done, Micros timeout);

  // Work outside the program's own events that takes `cost` (for example a call into another
  // program): on the virtual clock time moves by `cost`; on every clock the worlds act on what
  // fell due. No handler of the program runs.
  void Spend(Micros cost) {
    // Made at every call into another program: most end before any world is due, and then time
    // just moves on.
    if (spent_ != nullptr && spent_->MoveWithin(cost, worlds_.QuietThrough())) return;
    SpendWithWorlds(cost);
  }
  // Spend for work that can be done at once when no world acts before it is over: then time moves
  // by `cost` and the answer is true. Otherwise nothing happens and the answer is false; the
  // caller then does the work step by step, spending as it goes.
  bool SpendIfQuiet(Micros cost) { return spent_ != nullptr && spent_->MoveWithin(cost, worlds_.QuietThrough()); }

  // Ends the program's handling of events at once: from now on every wait, pause or pump inside
  // a handler throws LoopEnded, so no handler goes on past its next wait; Run() unwinds the
  // handlers still waiting and returns. Waits made outside any handler just return.
  void Quit() { quitting_ = true; }
  bool Quitting() const { return quitting_; }

  // Ends every other handler running now at its next wait, as Quit() ends them all, while the
  // calling handler and those that start later go on: for an ending that still has work of its
  // own to do. A handler inside a Settling section goes on to the section's end.
  void StopOtherHandlers();
  // Whether a handler that StopOtherHandlers stopped is still inside a Settling section.
  bool StoppedHandlersSettling() const;

  // A stretch of a handler that a stop must not cut, begun at its first step that cannot be taken
  // back (a mail sent) and ended once what that step did is accounted for (the mail counted). A
  // stop that came meanwhile ends the handler at End(), or at its first wait after the section.
  class Settling {
   public:
    explicit Settling(EventLoop& loop) : loop_(loop) {}
    ~Settling() { Leave(); }
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;
    // From here to End() a stop waits. Beginning again changes nothing.
    void Begin();
    // Throws LoopEnded when the handler was stopped meanwhile.
    void End();

   private:
    void Leave();
    EventLoop& loop_;
    int* depth_ = nullptr;
    const bool* stopped_ = nullptr;
  };

  // Runs events until Quit(). On the virtual clock it also returns when nothing is left to happen.
  void Run();
  // Once Run has returned: the worlds act for `span` more, no handler of the program running, so
  // that another program finishes what the ended one handed it (a line typed into the room shows
  // there).
  void LetWorldsFinish(Micros span) { RunWorlds(Now() + span); }

  // Called, again and again, from inside a loop that is not this one while that loop handles the
  // system's events: a message box, a pop-up menu, a window moved by the mouse (the system's queue
  // calls it through a timer of its own). Everything due now runs as it would in this loop's own
  // wait, each handler on a fiber of its own, so that nothing waits on that other loop's stack;
  // the handler that opened the other loop goes on once it is over, as from any other wait. Once
  // the loop is quitting it asks the system to end the other loop instead.
  void RunInsideOtherLoop();

  // While a Hold lives, waits and pumps let time pass and the worlds act but run no handler of the
  // program: the holder's work is never interleaved with another handler's. For short work that
  // others wait on, such as saying one chat line.
  class Hold {
   public:
    explicit Hold(EventLoop& loop) : loop_(loop) { ++loop_.holds_; }
    ~Hold() { --loop_.holds_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    EventLoop& loop_;
  };

  // The earliest moment anything (a timer, a posted event, a world) is due, if any.
  std::optional<Micros> NextDue() const;

 private:
  std::optional<Micros> NextProgramDue() const;
  // Spend, when the worlds may have to act before the work is over.
  [[gnu::noinline]] void SpendWithWorlds(Micros cost);
  void RunWorlds(Micros upTo);
  // Sleeps until `t`. On the real clock it handles the system's events meanwhile and returns
  // early, false, once one has come or has made something due sooner, so that the caller looks
  // again at what is due. The virtual
  // clock jumps; a handler's fiber sleeps plainly, leaving the system's events to the loop's stack.
  bool SleepUntil(Micros t);
  // Handles the system's events queued now, on the real clock and the loop's own stack only.
  void PumpSystem();
  // As RunWorlds, but returns early once a program event has fallen due.
  void RunWorldsUntilProgramDue(Micros upTo);
  // Runs program events due at `now`; true if any ran.
  bool RunProgramDue();
  void FireTimer(TimerId id);
  // Runs a handler: on the loop's own stack when no other handler is running, else on a fiber.
  void Dispatch(std::function<void()> handler);
  bool InHandler() const { return tasks_.Running() || inHandler_; }
  // Whether a handler must start on a fiber: another handler is running, or the stack belongs to
  // another loop, which only fibers may wait inside.
  bool OnFiberOnly() const { return InHandler() || insideOtherLoop_ > 0; }
  // Tells the system's queue whether a handler runs now, for as long as this lives.
  class HandlerRunning {
   public:
    explicit HandlerRunning(EventLoop& loop) : loop_(loop), before_(loop.handlerRunning_) {
      loop_.SetHandlerRunning(true);
    }
    ~HandlerRunning() { loop_.SetHandlerRunning(before_); }
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;

   private:
    EventLoop& loop_;
    bool before_;
  };
  void SetHandlerRunning(bool running);
  // From inside a task: gives way until the loop resumes it (at its next pass, or at `wakeAt`);
  // ends its handler when the loop quits or the handler was stopped meanwhile.
  void Park(bool eachPass, Micros wakeAt);
  // The marks of the handler running now; null outside every handler.
  HandlerMarks* CurrentMarks();
  // A wait that finds the loop quitting, or its handler stopped: inside a handler it unwinds the
  // handler.
  void EndWaitIfEnded();
  void RefreshViews();
  // One step of waiting: sleep to the next thing due (no later than `deadline`) and run it.
  void Step(Micros deadline);
  // One step of waiting under a Hold: only the worlds act.
  void HeldStep(Micros deadline);
  // One step of waiting from wherever the wait was made: the loop's stack, a task, or a Hold.
  void WaitStep(Micros deadline, bool eachPass);

  Clock& clock_;
  // The clock's time where only spending moves it (Clock::Spent): read and moved without a call.
  SpentTime* const spent_;
  // The system's events of this thread; none on the virtual clock.
  std::unique_ptr<SystemQueue> system_;
  std::function<void()> viewRefresh_;
  Micros viewsRefreshedAt_ = 0;
  bool quitting_ = false;
  // What acts beside the program, and the program's own events: its timers and what was posted.
  Worlds worlds_;
  TimerTable timers_;
  PostedEvents posted_;
  Micros lookRest_ = 0;
  // The handlers on fibers of their own; whether a handler runs on the loop's own stack; the
  // number of Holds alive.
  Tasks tasks_;
  bool inHandler_ = false;
  HandlerMarks stackMarks_;
  // Whether a handler runs now, as the system's queue was last told.
  bool handlerRunning_ = false;
  int holds_ = 0;
  // How many RunInsideOtherLoop calls are on the stack.
  int insideOtherLoop_ = 0;
  // Wait steps taken at one virtual moment; past kStepsBeforeTimeMoves a step lets time move.
  static constexpr int kStepsBeforeTimeMoves = 1000;
  Micros lastStepAt_ = -1;
  int stepsAtSameTime_ = 0;
};

}  // namespace torvin
