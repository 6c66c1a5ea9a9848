// The one waiter: what a bounded wait gives, and what the operator is told, when what it waits for
// comes, when its limit runs out, and when the program ends while it waits.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/aol/Waiter.h"
#include "core/control/MainState.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"

namespace torvin::testing {
namespace {

enum class Style { Until, RepeatPumping, RepeatPausing };

struct WaiterCase {
  const char* name;
  Style style;
  std::optional<double> comesAt;  // when what the wait waits for comes, in seconds
  std::optional<double> quitAt;   // when the program ends
  bool inHandler;                 // the wait is made by a handler of the loop
  bool reported;                  // the wait says what it waits for when it runs out
  WaitOutcome outcome;            // what the wait gives (when it returns at all)
  double endsAt;                  // when it is over, in seconds
};

constexpr double kLimit = 10;
constexpr const char* kBefore = "Status: Working";

class WaiterTest : public ::testing::TestWithParam<WaiterCase> {
 protected:
  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState state{loop};
  MemoryLog log;
  Waiter waiter{loop, state, log};
};

TEST_P(WaiterTest, TellsOfARunOutWaitAndOfNothingElse) {
  const WaiterCase& c = GetParam();
  bool came = false;
  if (c.comesAt) loop.PostAt(Seconds(*c.comesAt), [&] { came = true; });
  if (c.quitAt) loop.PostAt(Seconds(*c.quitAt), [&] { loop.Quit(); });
  state.SetStatus(kBefore);
  const TimeoutReport report = c.reported ? TimeoutReport::LastSeen("Thing", [&] { return std::string("nothing yet"); })
                                          : TimeoutReport::Silent();

  std::optional<WaitOutcome> outcome;
  Micros endedAt = -1;
  const auto wait = [&] {
    const auto done = [&] { return came; };
    switch (c.style) {
      case Style::Until:
        outcome = waiter.Until(done, Seconds(kLimit), report);
        break;
      case Style::RepeatPumping:
        outcome = waiter.Repeat(
            done, [&] { loop.PumpEvents(); }, Seconds(kLimit), report);
        break;
      case Style::RepeatPausing:
        outcome = waiter.Repeat(
            done, [&] { loop.Pause(1); }, Seconds(kLimit), report);
        break;
    }
    endedAt = loop.Now();
  };
  if (c.inHandler) {
    loop.Post(wait);
    loop.WaitUntil(Seconds(2 * kLimit));
  } else {
    wait();
  }

  const bool ranOut = c.outcome == WaitOutcome::TimedOut;
  if (c.inHandler && c.quitAt) {
    EXPECT_FALSE(outcome.has_value()) << "a handler's wait is unwound once the program ends";
  } else {
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, c.outcome);
    EXPECT_GE(endedAt, Seconds(c.endsAt));
    EXPECT_LE(endedAt, Seconds(c.endsAt + 1));
  }
  EXPECT_EQ(state.Status.Caption(), ranOut && c.reported ? "Status: Timed Out Waiting For Thing" : kBefore);
  if (ranOut && c.reported) {
    EXPECT_EQ(log.lines, std::vector<std::string>{"Timed out waiting for Thing; last saw: nothing yet"});
  } else {
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
  }
}

using enum Style;
constexpr auto kDone = WaitOutcome::Done;
constexpr auto kTimedOut = WaitOutcome::TimedOut;
constexpr auto kQuitting = WaitOutcome::Quitting;

const WaiterCase kCases[] = {
    {"Comes", Until, 3.0, std::nullopt, false, true, kDone, 3},
    {"ComesWhilePumping", RepeatPumping, 3.0, std::nullopt, false, true, kDone, 3},
    {"ComesBetweenPauses", RepeatPausing, 3.0, std::nullopt, false, true, kDone, 3},
    {"RunsOut", Until, std::nullopt, std::nullopt, false, true, kTimedOut, kLimit},
    {"RunsOutWhilePumping", RepeatPumping, std::nullopt, std::nullopt, false, true, kTimedOut, kLimit},
    {"RunsOutBetweenPauses", RepeatPausing, std::nullopt, std::nullopt, false, true, kTimedOut, kLimit},
    {"RunsOutSilently", Until, std::nullopt, std::nullopt, false, false, kTimedOut, kLimit},
    {"RunsOutSilentlyWhilePumping", RepeatPumping, std::nullopt, std::nullopt, false, false, kTimedOut, kLimit},
    {"ProgramEnds", Until, std::nullopt, 4.0, false, true, kQuitting, 4},
    {"ProgramEndsWhilePumping", RepeatPumping, std::nullopt, 4.0, false, true, kQuitting, 4},
    {"ProgramEndsBetweenPauses", RepeatPausing, std::nullopt, 4.0, false, true, kQuitting, 4},
    {"ProgramEndsUnderAHandler", Until, std::nullopt, 4.0, true, true, kQuitting, 4},
    {"ProgramEndsUnderAPumpingHandler", RepeatPumping, std::nullopt, 4.0, true, true, kQuitting, 4},
    {"RunsOutUnderAHandler", Until, std::nullopt, std::nullopt, true, true, kTimedOut, kLimit},
};

INSTANTIATE_TEST_SUITE_P(Waits, WaiterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WaiterCase>& info) { return std::string(info.param.name); });

// A wait on a client that goes ends within about a second, whatever it waited for, and the
// status line names the missing client; the next wait ends at its first look.
TEST(WaiterOnAClientThatGoes, EndsWithinASecondAndNamesIt) {
  for (const Style style : {Style::Until, Style::RepeatPumping, Style::RepeatPausing}) {
    SCOPED_TRACE(static_cast<int>(style));
    std::unique_ptr<Clock> clock = MakeVirtualClock();
    EventLoop loop{*clock};
    MainState state{loop};
    MemoryLog log;
    Waiter waiter{loop, state, log};
    bool gone = false;
    waiter.clientGone = [&] { return gone; };
    loop.PostAt(Seconds(4), [&] { gone = true; });
    state.SetStatus(kBefore);
    const auto never = [] { return false; };
    const auto wait = [&] {
      switch (style) {
        case Style::Until:
          return waiter.Until(never, Seconds(kLimit), TimeoutReport::Silent());
        case Style::RepeatPumping:
          return waiter.Repeat(
              never, [&] { loop.PumpEvents(); }, Seconds(kLimit), TimeoutReport::Silent());
        case Style::RepeatPausing:
          return waiter.Repeat(
              never, [&] { loop.Pause(0.5); }, Seconds(kLimit), TimeoutReport::Silent());
      }
      return WaitOutcome::Done;
    };
    EXPECT_EQ(wait(), WaitOutcome::ClientGone);
    EXPECT_GE(loop.Now(), Seconds(4));
    EXPECT_LE(loop.Now(), Seconds(5) + Millis(600));
    EXPECT_EQ(state.Status.Caption(), "Status: Waiting For AOL To Start");
    const Micros second = loop.Now();
    EXPECT_EQ(wait(), WaitOutcome::ClientGone);
    EXPECT_LE(loop.Now() - second, Millis(2)) << "once gone, a wait ends at its first look";
    EXPECT_TRUE(log.lines.empty());
  }
}

// With a look rest, a long wait looks a few times a second, and still sees a quick answer at once.
TEST(WaiterLookRest, ALongWaitLooksAFewTimesASecondAQuickOneAtOnce) {
  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  loop.SetLookRest(Millis(250));
  MainState state{loop};
  MemoryLog log;
  Waiter waiter{loop, state, log};
  bool came = false;
  int looks = 0;
  const auto done = [&] {
    ++looks;
    return came;
  };
  const auto pump = [&] { loop.PumpEvents(); };

  loop.PostAt(Millis(5), [&] { came = true; });
  EXPECT_EQ(waiter.Repeat(done, pump, Seconds(kLimit), TimeoutReport::Silent()), WaitOutcome::Done);
  EXPECT_LE(loop.Now(), Millis(8)) << "a quick answer is seen at once";

  came = false;
  looks = 0;
  const Micros from = loop.Now();
  loop.PostAt(from + Seconds(6), [&] { came = true; });
  EXPECT_EQ(waiter.Repeat(done, pump, Seconds(kLimit), TimeoutReport::Silent()), WaitOutcome::Done);
  EXPECT_LE(loop.Now() - from, Seconds(6) + Millis(260));
  EXPECT_LT(looks, 80) << "without the rest, a pumping wait looks a thousand times a second";
}

}  // namespace
}  // namespace torvin::testing
