#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/winsys/EventLoop.h"
#include "wintree/Scheduler.h"

namespace torvin {
namespace {

TEST(Pause, StartsFromTheTimeOfDayToTheNearestSecond) {
  struct Case {
    double startTimeOfDay;
    double seconds;
    double endTimeOfDay;
  };
  const Case cases[] = {
      {10.6, 1, 12.0},   {10.4, 1, 11.0},   {10.4, 0.2, 10.4},  // at once
      {10.6, 0.2, 11.2}, {10.0, 2.5, 12.5}, {10.4, 0, 10.4},
      {86399.4, 2, 1.0},  // over midnight: still two seconds from 86399
      {86399.6, 1, 1.0},  // rounded up to midnight itself
  };
  for (const auto& [startTimeOfDay, seconds, endTimeOfDay] : cases) {
    auto clock = MakeVirtualClock(startTimeOfDay);
    EventLoop loop(*clock);
    loop.Pause(seconds);
    // A pause over at once still pumps once, which costs a millisecond of virtual time.
    EXPECT_NEAR(loop.TimeOfDay(), endTimeOfDay, 0.0015) << startTimeOfDay << " + " << seconds;
  }
}

TEST(Pause, APauseOverAtOnceStillRunsPendingEvents) {
  auto clock = MakeVirtualClock(10.4);
  EventLoop loop(*clock);
  bool ran = false;
  loop.Post([&] { ran = true; });
  loop.Pause(0.2);
  EXPECT_TRUE(ran);
}

TEST(Pause, OverMidnightLastsItsLength) {
  auto clock = MakeVirtualClock(86399.0);
  EventLoop loop(*clock);
  loop.Pause(3);
  EXPECT_EQ(loop.Now(), Seconds(3));
  EXPECT_NEAR(loop.TimeOfDay(), 2.0, 1e-6);
}

TEST(Timers, IntervalsBelowTheMinimumAreRaisedToIt) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::vector<Micros> ticks;
  TimerHandle serving = loop.AddTimer(1, [&] { ticks.push_back(loop.Now()); });
  EXPECT_EQ(serving.Interval(), 1);  // as asked for
  serving.SetEnabled(true);
  loop.WaitUntil(Millis(100));
  ASSERT_EQ(ticks.size(), 10u);
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], Millis(10) * Micros(i + 1));
}

TEST(Timers, RealClockAlsoKeepsTheMinimum) {
  auto clock = MakeRealClock();
  EventLoop loop(*clock);
  std::vector<Micros> ticks;
  TimerHandle serving = loop.AddTimer(1, [&] { ticks.push_back(loop.Now()); });
  serving.SetEnabled(true);
  loop.WaitUntil(Millis(80));
  // Counted rather than spaced: each handler reads the clock once it has started, a little later
  // at one tick than at another, while the ticks themselves keep the minimum.
  ASSERT_FALSE(ticks.empty());
  EXPECT_LE(ticks.size(), 8u);
}

TEST(Timers, AHandlerIsNeverReenteredAndMissedTicksAreSkipped) {
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  int depth = 0, maxDepth = 0;
  std::vector<Micros> ticks;
  int otherTicks = 0;
  TimerHandle slow = loop.AddTimer(100, [&] {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    ticks.push_back(loop.Now());
    if (ticks.size() == 1) loop.Pause(0.45);  // from 0.0 s to 0.45 s: three ticks fall due meanwhile
    --depth;
  });
  TimerHandle other = loop.AddTimer(50, [&] { ++otherTicks; });
  slow.SetEnabled(true);
  other.SetEnabled(true);
  loop.WaitUntil(Millis(1000));
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GE(otherTicks, 15);  // other timers keep ticking inside the pause
  // First tick at 100 ms, its handler returns at 450 ms; the next tick is a full interval later.
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks[0], Millis(100));
  EXPECT_EQ(ticks[1], Millis(550));
  for (std::size_t i = 2; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], Millis(100));
}

TEST(Timers, DisableDropsAPendingTickAndANewIntervalStartsAfresh) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::vector<Micros> ticks;
  TimerHandle t = loop.AddTimer(100, [&] { ticks.push_back(loop.Now()); });
  t.SetEnabled(true);
  loop.WaitUntil(Millis(150));
  t.SetEnabled(false);
  loop.WaitUntil(Millis(400));
  t.SetEnabled(true);
  loop.WaitUntil(Millis(450));
  t.SetInterval(200);
  loop.WaitUntil(Millis(700));
  EXPECT_EQ(ticks, (std::vector<Micros>{Millis(100), Millis(650)}));
}

// The loop keeps its timers' earliest tick between passes: a timer enabled by a world, or set anew
// by another timer's handler, after the loop last worked it out still ticks at its own time.
TEST(Timers, ATimerChangedAfterTheLoopLookedTicksOnTime) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  Scheduler world;
  loop.AddWorld(&world);
  std::vector<std::string> ticks;
  const auto tick = [&](const std::string& name) {
    ticks.push_back(name + " " + std::to_string(loop.Now() / kMicrosPerMilli));
  };
  TimerHandle slow = loop.AddTimer(1000, [&] { tick("slow"); });
  TimerHandle quick;
  quick = loop.AddTimer(50, [&] {
    tick("quick");
    quick.SetEnabled(false);
    slow.SetInterval(100);
  });
  slow.SetEnabled(true);
  loop.WaitUntil(Millis(10));  // the earliest tick known: 1000 ms
  world.At(Millis(20), [&] { quick.SetEnabled(true); });
  loop.WaitUntil(Millis(300));
  EXPECT_EQ(ticks, (std::vector<std::string>{"quick 70", "slow 170", "slow 270"}));
  loop.RemoveWorld(&world);
}

// A timer goes with its handle, wherever the handle ends: at its owner's end, inside its own
// handler (which runs to its end), or replaced by another handle. The other timers tick on.
TEST(Timers, ATimerGoesWithItsHandle) {
  enum class End { OwnerGoes, InsideItsHandler, HandleReplaced, HandleMovedOn };
  struct Case {
    const char* what;
    End end;
    std::string trace;  // a tick of the timer ended at 250 ms ('a'), of the other ('b'), of a new one ('c')
  };
  const Case cases[] = {
      {"its owner goes", End::OwnerGoes, "ababbbbb"},
      {"it ends inside its own handler", End::InsideItsHandler, "ababaxbbbb"},
      {"its handle is replaced", End::HandleReplaced, "ababbcbcbcbc"},
      {"its handle is moved on and kept", End::HandleMovedOn, "abababababab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    std::string trace;
    auto owner = std::make_unique<TimerHandle>();
    TimerHandle kept;
    *owner = loop.AddTimer(100, [&] {
      trace += 'a';
      if (c.end == End::InsideItsHandler && loop.Now() >= Millis(250)) {
        owner.reset();
        trace += 'x';  // the handler goes on after its timer is gone
      }
    });
    owner->SetEnabled(true);
    TimerHandle other = loop.AddTimer(100, [&] { trace += 'b'; });
    other.SetEnabled(true);
    loop.WaitUntil(Millis(250));
    switch (c.end) {
      case End::OwnerGoes:
        owner.reset();
        break;
      case End::InsideItsHandler:
        break;
      case End::HandleReplaced:
        *owner = loop.AddTimer(100, [&] { trace += 'c'; });
        owner->SetEnabled(true);
        break;
      case End::HandleMovedOn:
        kept = std::move(*owner);
        owner.reset();
        break;
    }
    loop.WaitUntil(Millis(650));
    EXPECT_EQ(trace, c.trace);
  }
}

TEST(Timers, ATickWithNothingToDoRestsOnlyWhenTheLoopHasAnIdleRest) {
  // The handler works on its first two ticks and from 600 ms on; in between it finds nothing.
  const auto ticksWith = [](Micros idleRest) {
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    loop.SetIdleRest(idleRest);
    std::vector<Micros> ticks;
    TimerHandle t;
    t = loop.AddTimer(100, [&] {
      ticks.push_back(loop.Now());
      if (ticks.size() > 2 && loop.Now() < Millis(600)) t.Rest();
    });
    t.SetEnabled(true);
    loop.WaitUntil(Millis(1000));
    return ticks;
  };
  EXPECT_EQ(ticksWith(0), (std::vector<Micros>{Millis(100), Millis(200), Millis(300), Millis(400), Millis(500),
                                               Millis(600), Millis(700), Millis(800), Millis(900), Millis(1000)}));
  EXPECT_EQ(ticksWith(Millis(250)), (std::vector<Micros>{Millis(100), Millis(200), Millis(300), Millis(550),
                                                         Millis(800), Millis(900), Millis(1000)}));
}

TEST(PostedEvents, RunInTimeOrderThenInTheOrderPosted) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::string order;
  loop.PostAt(Millis(30), [&] { order += 'D'; });
  loop.Post([&] { order += 'A'; });
  loop.PostAt(Millis(20), [&] { order += 'C'; });
  loop.Post([&] {
    order += 'B';
    loop.Post([&] { order += 'E'; });  // posted during a pump: runs at the next one
  });
  loop.PumpEvents();
  EXPECT_EQ(order, "AB");
  loop.WaitUntil(Millis(100));
  EXPECT_EQ(order, "ABECD");
}

TEST(VirtualClock, APauseRunsEveryTickInTimeOrderWithoutWaiting) {
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  std::vector<std::pair<Micros, char>> log;
  TimerHandle fast = loop.AddTimer(300, [&] { log.emplace_back(loop.Now(), 'f'); });
  TimerHandle slow = loop.AddTimer(1000, [&] { log.emplace_back(loop.Now(), 's'); });
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  for (int ms : {2500, 700, 4100}) loop.PostAt(Millis(ms), [&] { log.emplace_back(loop.Now(), 'p'); });

  const auto wallStart = std::chrono::steady_clock::now();
  loop.Pause(5);
  const auto wall = std::chrono::steady_clock::now() - wallStart;

  EXPECT_EQ(loop.Now(), Seconds(5));
  EXPECT_LT(wall, std::chrono::seconds(2));  // a sanity bound: five virtual seconds are not slept
  std::size_t fastTicks = 0, slowTicks = 0, posted = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(log[i - 1].first, log[i].first);
    }
    fastTicks += log[i].second == 'f';
    slowTicks += log[i].second == 's';
    posted += log[i].second == 'p';
  }
  EXPECT_EQ(fastTicks, 16u);
  EXPECT_EQ(slowTicks, 5u);
  EXPECT_EQ(posted, 3u);
}

TEST(VirtualClock, AWorldsEventIsHandledWhenItHappens) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  Scheduler world;
  loop.AddWorld(&world);
  Micros handledAt = -1;
  TimerHandle idle = loop.AddTimer(500, [] {});
  idle.SetEnabled(true);
  world.At(Millis(100), [&] { loop.Post([&] { handledAt = loop.Now(); }); });
  loop.Pause(1);
  EXPECT_GE(handledAt, Millis(100));
  EXPECT_LE(handledAt, Millis(101));
  loop.RemoveWorld(&world);
}

TEST(VirtualClock, SpendLetsWorldsActButNoProgramHandler) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  Scheduler world;
  loop.AddWorld(&world);
  bool worldActed = false, handled = false;
  world.At(Millis(5), [&] { worldActed = true; });
  loop.Post([&] { handled = true; });
  loop.Spend(Millis(10));
  EXPECT_TRUE(worldActed);
  EXPECT_FALSE(handled);
  EXPECT_EQ(loop.Now(), Millis(10));
  loop.RemoveWorld(&world);
}

TEST(VirtualClock, AnActionScheduledBetweenTwoCallsIsNotMissed) {
  // The loop remembers when the worlds are next due; a world that takes on an earlier action
  // after the loop last asked (the other program reacting to a message) must still act in time.
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  Scheduler first, second;
  loop.AddWorld(&first);
  loop.AddWorld(&second);
  std::vector<std::string> acted;
  first.At(Millis(50), [&] { acted.push_back("first at 50"); });
  loop.Spend(Millis(1));  // asks the worlds: nothing before 50 ms
  second.At(Millis(3), [&] {
    acted.push_back("second at 3");
    first.At(Millis(4), [&] { acted.push_back("first at 4"); });
  });
  loop.Spend(Millis(1));
  EXPECT_TRUE(acted.empty());
  loop.Spend(Millis(3));
  EXPECT_EQ(acted, (std::vector<std::string>{"second at 3", "first at 4"}));
  loop.RemoveWorld(&second);
  loop.Spend(Millis(100));
  EXPECT_EQ(acted.back(), "first at 50");
  loop.RemoveWorld(&first);
}

TEST(VirtualClock, EventsThatKeepPostingCannotHoldAWaitForever) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::function<void()> again = [&] { loop.Post(again); };
  loop.Post(again);
  EXPECT_FALSE(loop.WaitFor([] { return false; }, Millis(50)));
  EXPECT_GE(loop.Now(), Millis(50));
}

TEST(WaitFor, EndsWhenDoneOrAtTheTimeout) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  bool ready = false;
  loop.PostAt(Millis(300), [&] { ready = true; });
  EXPECT_TRUE(loop.WaitFor([&] { return ready; }, Seconds(1)));
  EXPECT_EQ(loop.Now(), Millis(300));
  EXPECT_FALSE(loop.WaitFor([] { return false; }, Seconds(1)));
  EXPECT_EQ(loop.Now(), Millis(1300));
}

TEST(EventLoop, QuitEndsRunAndWaits) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  int ticks = 0;
  TimerHandle t = loop.AddTimer(100, [&] {
    if (++ticks == 3) loop.Quit();
  });
  t.SetEnabled(true);
  loop.Run();
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(loop.Now(), Millis(300));
  loop.Pause(10);
  EXPECT_EQ(loop.Now(), Millis(300));
}

TEST(NestedWaits, AHandlerWaitingInsideAnotherNeverHoldsTheOuterOneUp) {
  // The outer handler waits 100 ms, then does the work the inner one waits for. Stacked waits
  // would hold the outer one until the inner one gave up; on fibers both finish in time.
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  bool workDone = false;
  Micros outerBackAt = -1, innerDoneAt = -1;
  loop.Post([&] {
    loop.PostAt(Millis(10), [&] {
      EXPECT_TRUE(loop.WaitFor([&] { return workDone; }, Seconds(300)));
      innerDoneAt = loop.Now();
    });
    loop.WaitUntil(Millis(100));
    outerBackAt = loop.Now();
    workDone = true;
  });
  loop.WaitUntil(Seconds(1));
  EXPECT_EQ(outerBackAt, Millis(100));
  EXPECT_GE(innerDoneAt, Millis(100));
  EXPECT_LE(innerDoneAt, Millis(102));
}

TEST(NestedWaits, QuitEndsEveryWaitingHandlerWhichNeverResumes) {
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  std::vector<std::string> trace;
  loop.Post([&] {
    loop.PostAt(Millis(10), [&] {
      loop.WaitUntil(Seconds(60));
      trace.push_back("inner resumed");
    });
    loop.PostAt(Millis(20), [&] {
      trace.push_back("quit");
      loop.Quit();
    });
    loop.Pause(5);
    trace.push_back("outer resumed");
  });
  loop.Run();
  EXPECT_EQ(trace, std::vector<std::string>{"quit"});
  EXPECT_LT(loop.Now(), Millis(100));
}

TEST(StopOtherHandlers, EndsTheWaitingOnesWhileTheStopperAndLaterHandlersGoOn) {
  // The stopper runs once above the handler on the loop's own stack and once beside a task.
  for (const bool stopperNested : {true, false}) {
    SCOPED_TRACE(stopperNested ? "stopper above the loop's own handler" : "stopper beside a task");
    auto clock = MakeVirtualClock(0.0);
    EventLoop loop(*clock);
    std::vector<std::string> trace;
    loop.Post([&] {
      if (!stopperNested)
        loop.PostAt(Millis(5), [&] {
          loop.WaitUntil(Seconds(60));
          trace.push_back("task resumed");
        });
      loop.PostAt(Millis(10), [&] {
        loop.StopOtherHandlers();
        loop.PostAt(Millis(30), [&] { trace.push_back("later handler"); });
        loop.WaitUntil(Millis(50));
        trace.push_back("stopper resumed");
      });
      loop.Pause(5);
      trace.push_back("outer resumed");
    });
    loop.WaitUntil(Seconds(100));
    EXPECT_EQ(trace, (std::vector<std::string>{"later handler", "stopper resumed"}));
  }
}

TEST(StopOtherHandlers, ASettlingHandlerGoesOnToTheEndOfItsSection) {
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  std::vector<std::string> trace;
  bool settlingSeen = false;
  loop.Post([&] {
    loop.WaitUntil(Millis(5));
    EventLoop::Settling settling(loop);
    settling.Begin();
    loop.WaitUntil(Millis(100));  // the mail's answer, during which the stop comes
    trace.push_back("counted");
    settling.End();
    trace.push_back("announced");
  });
  loop.PostAt(Millis(10), [&] {
    loop.StopOtherHandlers();
    settlingSeen = loop.StoppedHandlersSettling();
    EXPECT_TRUE(loop.WaitFor([&] { return !loop.StoppedHandlersSettling(); }, Seconds(1)));
    trace.push_back("stopper saw it settled at " + std::to_string(loop.Now() / 1000) + " ms");
  });
  loop.WaitUntil(Seconds(1));
  EXPECT_TRUE(settlingSeen);
  EXPECT_EQ(trace, (std::vector<std::string>{"counted", "stopper saw it settled at 100 ms"}));
}

TEST(NestedWaits, NoHandlerRunsInsideAHoldButAllRunAfterIt) {
  auto clock = MakeVirtualClock(0.0);
  EventLoop loop(*clock);
  Scheduler world;
  loop.AddWorld(&world);
  std::string trace;
  TimerHandle tick = loop.AddTimer(10, [&] { trace += 't'; });
  tick.SetEnabled(true);
  world.At(Millis(5), [&] { trace += 'w'; });
  loop.Post([&] { trace += 'p'; });
  {
    EventLoop::Hold hold(loop);
    loop.PumpEvents();
    loop.Pause(0.05);
    EXPECT_TRUE(loop.WaitFor([&] { return trace == "w"; }, Millis(100)));
  }
  EXPECT_EQ(trace, "w");
  loop.PumpEvents();
  EXPECT_EQ(trace, "wpt");
  loop.RemoveWorld(&world);
}

TEST(EventLoop, SameInputsGiveTheSameHandlerOrder) {
  const auto run = [] {
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    Scheduler world;
    loop.AddWorld(&world);
    std::string trace;
    TimerHandle a = loop.AddTimer(30, [&] { trace += 'a'; });
    TimerHandle b = loop.AddTimer(30, [&] {
      trace += 'b';
      loop.Pause(0.04);
    });
    a.SetEnabled(true);
    b.SetEnabled(true);
    for (int i = 1; i <= 20; ++i) {
      world.At(Millis(7 * i), [&, i] { loop.Post([&, i] { trace += char('A' + i); }); });
    }
    loop.WaitUntil(Seconds(1));
    loop.RemoveWorld(&world);
    return trace;
  };
  const std::string first = run();
  EXPECT_EQ(first, run());
  EXPECT_GT(first.size(), 40u);
}

// What a message box, a pop-up menu or a window being moved does to the program: a loop of the
// system's own runs on the opener's stack while time passes, and calls the program's loop now and
// then (on Windows from a timer of the loop's own). It ends after `length`, or once `over` holds.
void OtherLoop(EventLoop& loop, Micros length, const std::function<bool()>& over = {}) {
  const Micros end = loop.Now() + length;
  while (loop.Now() < end && !(over && over())) {
    loop.clock().SleepUntil(loop.Now() + Millis(10));
    loop.RunInsideOtherLoop();
  }
}

TEST(NestedLoops, TimersPostedEventsAndWaitingHandlersGoOnInsideThem) {
  // A box opened by a click on the loop's own stack, and one opened by a handler that started on a
  // fiber while another handler waited: the same events go on in both.
  for (const bool openerOnFiber : {false, true}) {
    SCOPED_TRACE(openerOnFiber ? "opened on a fiber" : "opened on the loop's stack");
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    std::string trace;
    int ticks = 0;
    TimerHandle chat = loop.AddTimer(100, [&] { ++ticks; });
    chat.SetEnabled(true);
    const auto openBox = [&] {
      trace += '[';
      loop.PostAt(loop.Now() + Millis(300), [&] { trace += 'p'; });
      // A handler that starts inside the box and waits: it goes on inside it once its wait is over.
      loop.PostAt(loop.Now() + Millis(50), [&] {
        trace += 'w';
        loop.WaitUntil(loop.Now() + Millis(300));
        trace += 'W';
      });
      OtherLoop(loop, Seconds(1));
      trace += ']';
    };
    if (openerOnFiber) loop.Post([&] { loop.WaitUntil(Seconds(3)); });
    loop.PostAt(Millis(100), openBox);
    loop.WaitUntil(Seconds(4));
    EXPECT_EQ(trace, "[wpW]");
    // About ten ticks inside the second the box was open, and the rest outside it.
    EXPECT_GE(ticks, 38);
  }
}

TEST(NestedLoops, AHandlerStartedInsideOneWaitsOnItsFiberAndIsNeverReentered) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::vector<std::string> trace;
  int running = 0;
  int mostAtOnce = 0;
  // The serving timer's handler, which waits inside every tick.
  TimerHandle serving = loop.AddTimer(50, [&] {
    mostAtOnce = std::max(mostAtOnce, ++running);
    loop.Pause(0.2);
    --running;
  });
  loop.Post([&] {
    serving.SetEnabled(true);
    trace.push_back("menu");
    OtherLoop(loop, Seconds(2));
    trace.push_back("chosen");
    // The opener's own waits still work after the other loop: it is the current handler again.
    loop.Pause(0.3);
    trace.push_back("done");
  });
  loop.WaitUntil(Seconds(4));
  EXPECT_EQ(trace, (std::vector<std::string>{"menu", "chosen", "done"}));
  EXPECT_EQ(mostAtOnce, 1);
}

TEST(NestedLoops, QuittingInsideOneEndsTheProgramOnceItIsOver) {
  // The main window closed while a pop-up menu is open: the close runs inside the menu's loop, the
  // system is asked to end that loop, and the opener does not go on past its next wait.
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  std::string trace;
  loop.Post([&] {
    trace += '[';
    loop.PostAt(loop.Now() + Millis(500), [&] {
      trace += 'c';
      loop.Quit();
    });
    OtherLoop(loop, Seconds(60), [&] { return loop.Quitting(); });
    trace += ']';
    loop.Pause(1);
    trace += "after the wait";
  });
  loop.Run();
  EXPECT_EQ(trace, "[c]");
  EXPECT_LT(loop.Now(), Seconds(1));
}

TEST(RealClock, AnIdleWaitSleepsInsteadOfSpinning) {
  auto clock = MakeRealClock();
  EventLoop loop(*clock);
  const std::clock_t cpuStart = std::clock();
  const auto wallStart = std::chrono::steady_clock::now();
  loop.WaitUntil(loop.Now() + Millis(200));
  const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  EXPECT_GE(std::chrono::steady_clock::now() - wallStart, std::chrono::milliseconds(200));
  EXPECT_LT(cpuSeconds, 0.15);  // a sanity bound: a spinning wait would use about 0.2 s
}

}  // namespace
}  // namespace torvin
