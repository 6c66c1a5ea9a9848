// The operator and the chatters act at awkward moments: during the start-up lines, inside a
// forward, while a pause waits for the room. Every action must work, and the chat output must
// keep saying each queued line exactly once.

#include <gtest/gtest.h>

#include <map>

#include "ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kServer = "TorvinSrv";

// Each line the server said, with how often it was said.
std::map<std::string, int> LineCounts(const ScenarioRun& run) {
  std::map<std::string, int> counts;
  for (const std::string& line : run.RoomLinesOf(kServer)) ++counts[line];
  return counts;
}

double FirstTimeOf(const ScenarioRun& run, const std::string& event, const std::string& member, const std::string& part) {
  for (const JsonValue& e : run.Of(event)) {
    if (e[member].text.find(part) != std::string::npos) return e["t"].number;
  }
  return -1;
}

TEST(AwkwardMoments, RefreshClickedDuringTheStartUpLinesDoesNotStall) {
  const ScenarioRun run = RunScript("1 click Refresher\n", Subjects(12));
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  // The catalogue mail reaches the server within seconds, not after a five-minute wait.
  const double catalogueAt = FirstTimeOf(run, "mail", "subject", "list # 1");
  EXPECT_GT(catalogueAt, 0);
  EXPECT_LT(catalogueAt, 60);
  EXPECT_EQ(run.State()["List5"].number, 12);
  EXPECT_EQ(run.State()["Status"].text, "Status: Idle");
  EXPECT_LT(run.State()["t"].number, 200);
  for (const auto& [line, count] : LineCounts(run)) EXPECT_EQ(count, 1) << line;
}

TEST(AwkwardMoments, PauseClickedInsideAForwardWaitsOnlyForTheForward) {
  // The forward of mail 2 holds the chat output ("Sending Mail") from about 120.1 s to 121.9 s;
  // the pause clicked inside it waits for the room, which drains once the forward has ended.
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "120 chat amy: /TorvinSrv send status\n"
      "121 click PauseEverything\n"
      "150 click PauseEverything\n"
      "200 click Start\n",
      Subjects(12));
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const double forwardAt = FirstTimeOf(run, "mail", "subject", "Mail Number 2");
  EXPECT_GT(forwardAt, 121);
  EXPECT_LT(forwardAt, 122);
  const double pausedAt = FirstTimeOf(run, "room", "text", "[paused]");
  EXPECT_GT(pausedAt, forwardAt);
  EXPECT_LT(pausedAt, 130);
  EXPECT_GT(FirstTimeOf(run, "room", "text", "[unpaused]"), 150);
  const std::map<std::string, int> counts = LineCounts(run);
  for (const char* once : {"bob [2] sent!", "amy, you have 0 requests pending!", "[paused]", "[unpaused]"}) {
    int said = 0;
    for (const auto& [line, count] : counts) said += line.find(once) != std::string::npos ? count : 0;
    EXPECT_EQ(said, 1) << once;
  }
  EXPECT_EQ(run.State()["Start"].text, "&start");
}

}  // namespace
}  // namespace torvin::testing
