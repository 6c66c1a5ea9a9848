// Exit as the operator chooses it: the goodbye in the room, the totals folded once, the settings
// written, and the program ending, also at awkward moments.

#include <gtest/gtest.h>

#include <sstream>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// The keys of the settings file's text, in the order they stand.
std::vector<std::string> Keys(const ScenarioRun& run) {
  std::vector<std::string> keys;
  std::istringstream lines(run.State()["settings"].text);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) keys.push_back(line.substr(0, equals));
  }
  return keys;
}

const std::vector<std::string> kGoodbye = {
    "torvin' server v2.5 \u00B7 vyre",
    "torvin' server \u00B7 status [unloaded]",
    "total mails sent since installed \u00B7 [120]",
};
// Said after the goodbye only where a download page is set.
const std::string kLinkLine = "</a>< a href=\"http://torvin.example.org/get\">get it here - best server for aol5.0</a>";

TEST(Exit, SaysGoodbyeFoldsTheTotalsOnceAndEndsTheProgram) {
  const ScenarioRun run = RunScript(
      "0 setting Mails=120\n0 setting Mails2=7\n0 setting Download=http://torvin.example.org/get\n"
      "0 click Refresher\n90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "121 chat amy: /TorvinSrv send 3\n"
      "160 menu Text40\n",
      SmallMails());
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  ASSERT_GE(said.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(said.end() - 4, said.end() - 1), kGoodbye);
  EXPECT_EQ(said.back(), kLinkLine);

  const JsonValue& state = run.State();
  EXPECT_EQ(state["TTMail"].number, 122);
  EXPECT_EQ(Stored(run, "MAILS"), "122");
  EXPECT_EQ(Stored(run, "MAILS2"), "7");  // the catalogue went to the server itself, to no chatter
  EXPECT_FALSE(state["Main"]["visible"].boolean);
  EXPECT_TRUE(state["ChatQueue"].items.empty());
  EXPECT_EQ(state["Start"].text, "&stop");  // Exit does not stop; it ends
  EXPECT_LT(state["t"].number, 170);
}

TEST(Exit, WithoutASettingsFileSaysAnEmptyTotalAndWritesEveryKey) {
  const ScenarioRun run = RunScript("10 menu Text40\n", {});
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_NE(std::find(said.begin(), said.end(), "total mails sent since installed \u00B7 []"), said.end());
  EXPECT_EQ(Keys(run), (std::vector<std::string>{"MAILS", "MAILS2", "ASCII", "HANDLE", "MAILMESSAGE", "LISTSIZE",
                                                 "DELETEMAIL", "MAX BLOCKS", "AOLRESTART", "NOTIFY", "DUPLICATE",
                                                 "REMOVE", "ERRORS", "FINDSIZE"}));
  EXPECT_EQ(Stored(run, "MAILS"), "0");
}

TEST(Exit, DuringTheStartUpLinesTheRoomHearsThemAllAndThenTheGoodbye) {
  const ScenarioRun run = RunScript("0 setting Mails=120\n0.5 menu Text40\n", {});
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  ASSERT_EQ(said.size(), 6u);
  EXPECT_EQ(said[1], "torvin' server \u00B7 status [loaded]");
  EXPECT_EQ(std::vector<std::string>(said.begin() + 3, said.end()), kGoodbye);
}

TEST(Exit, ChosenTwiceSaysGoodbyeOnce) {
  const ScenarioRun run = RunScript("0 setting Mails=120\n10 menu Text40\n10.2 menu Text40\n", {});
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_EQ(std::count(said.begin(), said.end(), kGoodbye[1]), 1);
}

TEST(Exit, AnActionLeftInTheScriptAfterItMakesTheRunIncomplete) {
  const ScenarioRun run = RunScript("10 menu Text40\n200 chat bob: hello\n", {});
  EXPECT_EQ(run.outcome.exitCode, 1);
  EXPECT_NE(run.outcome.message.find("before line 2 of the script"), std::string::npos) << run.outcome.message;
}

TEST(Exit, WithTheClientSignedOffEndsAtOnceWithTheGoodbyeUnsaid) {
  const ScenarioRun run = RunScript("0 setting Mails=120\n10 signoff\n20 menu Text40\n", {});
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const JsonValue& state = run.State();
  EXPECT_GE(state["t"].number, 20.5);
  EXPECT_LT(state["t"].number, 22);
  EXPECT_EQ(state["ChatQueue"].items.size(), 3u);
  EXPECT_EQ(Stored(run, "MAILS"), "120");
  EXPECT_FALSE(state["Main"]["visible"].boolean);
}

TEST(Exit, WhileServingAForwardTheRoomStillHearsTheGoodbye) {
  // Exit chosen while the serving loop waits inside a forward, with the chat output held back
  // for the mail being written.
  const ScenarioRun run = RunScript(
      "0 setting Mails=120\n"
      "0 click Refresher\n90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "120.9 menu Text40\n",
      SmallMails());
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(said.end() - 3, said.end()), kGoodbye);
  EXPECT_LT(run.State()["t"].number, 130);
}

TEST(Exit, AnOperationThatExitInterruptedNeverResumes) {
  // Exit chosen while the refresh sets the client's preferences: the catalogue is never built,
  // mailed or announced, and nothing at all happens after the goodbye.
  const ScenarioRun run = RunScript("0 setting Mails=120\n0 click Refresher\n10 menu Text40\n", SmallMails());
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(said.end() - 3, said.end()), kGoodbye);
  EXPECT_EQ(std::find(said.begin(), said.end(), "torvin' server \u00B7 [done making lists]"), said.end());
  EXPECT_TRUE(run.Of("mail").empty());
  const JsonValue& state = run.State();
  EXPECT_EQ(state["List5"].number, 0);
  EXPECT_EQ(Stored(run, "MAILS"), "120");
  double lastGoodbye = 0;
  for (const JsonValue& room : run.Of("room")) lastGoodbye = std::max(lastGoodbye, room["t"].number);
  EXPECT_LT(state["t"].number, lastGoodbye + 1);
  EXPECT_LT(state["t"].number, 20);
}

// Exit at awkward moments once stopped nothing: a forward still went out and was announced after
// the goodbye, a refresh mailed its next list and switched instant messages off after Exit had
// switched them on, and the stored total missed a mail that had left.
TEST(Exit, StopsWhatIsRunningAndCountsExactlyWhatLeft) {
  struct Case {
    const char* moment;
    std::string script;
    const char* mails;
    int forwardsLeft;  // forwards to chatters that leave before the program ends
  };
  const std::string serving =
      "0 setting Mails=120\n0 click Refresher\n90 click Start\n120 chat bob: /TorvinSrv send 2\n";
  const std::vector<Case> cases = {
      {"a forward, before its send", serving + "120.5 menu Text40\n", "mails-small.txt", 0},
      {"a forward, sent and not yet answered", serving + "121.3 menu Text40\n", "mails-small.txt", 1},
      {"a refresh, between two lists", "0 setting Mails=120\n0 click Refresher\n26 menu Text40\n", "mails-501.txt", 0},
      {"the flashmail sorter", "0 setting Mails=120\n5 menu Text31\n7 menu Text40\n", "mails-small.txt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    const ScenarioRun run =
        RunScript(c.script, ReadSubjects(*ReadTextFile(SourcePath(std::string("examples/") + c.mails))).subjects);
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    double exitingAt = -1;
    for (const JsonValue& status : run.Of("status")) {
      if (status["text"].text == "Status: Exiting") exitingAt = status["t"].number;
    }
    ASSERT_GE(exitingAt, 0);
    int forwards = 0;
    for (const JsonValue& mail : run.Of("mail")) {
      EXPECT_LT(mail["t"].number, exitingAt) << mail["subject"].text << " was mailed after Exit";
      forwards += mail["to"].Strings() != std::vector<std::string>{"TorvinSrv"};
    }
    EXPECT_EQ(forwards, c.forwardsLeft);
    std::vector<std::string> saidAfter;
    for (const JsonValue& room : run.Of("room")) {
      const std::string& text = room["text"].text;
      if (room["from"].text == "TorvinSrv" && room["t"].number > exitingAt)
        saidAfter.push_back(text.substr(text.find(") ") + 2));
    }
    EXPECT_EQ(saidAfter, kGoodbye);
    EXPECT_EQ(Stored(run, "MAILS"), std::to_string(120 + c.forwardsLeft));
    EXPECT_TRUE(run.State()["IMs"].boolean) << "instant messages are left on";
  }
}

TEST(Exit, NoWindowOfTheProgramStaysInViewWhileItWaitsForTheRoom) {
  const ScenarioRun run = RunScript("1 menu Text34\n2 menu Text42\n3 menu Text30\n5 menu Text40\n", {});
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_FALSE(run.State()["Main"]["visible"].boolean);
  for (const char* window : {"Stats", "Ban", "ChatRoom"}) {
    SCOPED_TRACE(window);
    EXPECT_FALSE(run.State()["windows"][window]["visible"].boolean);
    double hiddenAt = -1;
    for (const JsonValue& e : run.Of("window")) {
      if (e["name"].text == window && e["state"].text == "hidden") hiddenAt = e["t"].number;
    }
    EXPECT_GE(hiddenAt, 5);
    EXPECT_LT(hiddenAt, 6);
  }
}

// A settings file that could not be written lost the run's totals without a word.
TEST(Exit, ASettingsFileThatCannotBeWrittenIsToldInTheStatusAndTheLog) {
  const ScenarioRun run = RunScript("10 menu Text40\n", {}, "/nonexistent-torvin-folder/TS.INI");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.StatusAt(run.State()["t"].number), "Status: Could Not Save The Settings");
  EXPECT_TRUE(run.LogHas("The settings file could not be written")) << ::testing::PrintToString(run.log);
}

// The client is a program of its own: the goodbye's last line, typed and sent just before the
// program ends, reaches the room whatever moment Exit was chosen at.
TEST(Exit, TheLastGoodbyeLineReachesTheRoomAtEveryMoment) {
  for (double at = 150; at < 152; at += 0.125) {
    SCOPED_TRACE("Exit at " + std::to_string(at) + " s");
    std::ostringstream script;
    script << "0 setting Mails=120\n0 click Refresher\n90 click Start\n120 chat bob: /TorvinSrv send 2\n"
           << at << " menu Text40\n";
    const ScenarioRun run = RunScript(script.str(), SmallMails());
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    const std::vector<std::string> said = run.ServerSaid();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "total mails sent since installed \u00B7 [120]");
  }
}

}  // namespace
}  // namespace torvin::testing
