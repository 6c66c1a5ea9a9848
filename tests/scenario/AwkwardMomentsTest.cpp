// The operator and the chatters act at awkward moments: during the start-up lines, inside a
// forward, while a pause waits for the room. Every action must work, and the chat output must
// keep saying each queued line exactly once.

#include <gtest/gtest.h>

#include <map>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kServer = "TorvinSrv";

// Each line the server said, with how often it was said.
std::map<std::string, int> LineCounts(const ScenarioRun& run) {
  std::map<std::string, int> counts;
  for (const std::string& line : run.RoomLinesOf(kServer)) ++counts[line];
  return counts;
}

double FirstTimeOf(const ScenarioRun& run, const std::string& event, const std::string& member,
                   const std::string& part) {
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

TEST(AwkwardMoments, StopPressedDuringTheStartStopsForGood) {
  // The start closes the client's windows, then queues its offer lines and waits for the room.
  // Stop pressed at any moment of it: nothing of the start is said after the click but
  // "[Stopped]", and no request is taken while stopped.
  for (const char* stopAt : {"90.05", "90.8", "92"}) {
    const ScenarioRun run = RunScript(
        std::string("0 click Refresher\n90 click Start\n") + stopAt + " click Start\n95 chat bob: /TorvinSrv send 2\n",
        Subjects(12));
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    int stoppedLines = 0;
    for (const JsonValue& line : run.Of("room")) {
      if (line["from"].text != kServer || line["t"].number < std::stod(stopAt)) continue;
      if (line["text"].text.find("[stopped]") != std::string::npos) {
        ++stoppedLines;
      } else {
        ADD_FAILURE() << "stop at " << stopAt << ", said after it: " << line["text"].text;
      }
    }
    EXPECT_EQ(stoppedLines, 1) << stopAt;
    EXPECT_TRUE(run.State()["List1"].items.empty()) << stopAt;
    EXPECT_EQ(run.State()["Start"].text, "&start") << stopAt;
  }
}

TEST(AwkwardMoments, TwoFindsInOneSecondEachReachTheirRequester) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "120 chat bob: /TorvinSrv find number 1\n"
      "120 chat amy: /TorvinSrv find number 2\n"
      "200 click Start\n",
      Subjects(12));
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  std::map<std::string, int> findMails;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["subject"].text.find(" - Find ") == std::string::npos) continue;
    for (const std::string& to : mail["to"].Strings()) ++findMails[to];
  }
  EXPECT_EQ(findMails, (std::map<std::string, int>{{"amy", 1}, {"bob", 1}}));
  const std::map<std::string, int> counts = LineCounts(run);
  int reported = 0;
  for (const auto& [line, count] : counts) reported += line.find("were sent") != std::string::npos ? count : 0;
  EXPECT_EQ(reported, 2);
  EXPECT_EQ(run.State()["TTMail"].number, 2);
}

TEST(AwkwardMoments, AFractionalMailNumberPicksItsMailAsRangesRound) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "120 chat bob: /TorvinSrv send 1.5\n"
      "140 chat amy: /TorvinSrv send 2.5\n"
      "200 click Start\n",
      Subjects(12));
  ASSERT_EQ(run.parseError, "");
  std::vector<std::pair<std::string, std::string>> forwards;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["subject"].text.rfind("Mail Number", 0) == 0)
      forwards.emplace_back(mail["to"].Strings()[0], mail["subject"].text);
  }
  EXPECT_EQ(forwards,
            (std::vector<std::pair<std::string, std::string>>{{"bob", "Mail Number 2"}, {"amy", "Mail Number 2"}}));
}

}  // namespace
}  // namespace torvin::testing
