// `crash` in a scenario: the run ends as a power cut would, and a second run with the same
// settings file serves what the first left pending.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

std::string Example(const std::string& name) { return ReadTextFile(SourcePath("examples/" + name)).value_or(""); }

int MailsTo(const ScenarioRun& run, const std::string& who) {
  int count = 0;
  for (const JsonValue& mail : run.Of("mail")) {
    for (const std::string& to : mail["to"].Strings()) count += to == who;
  }
  return count;
}

TEST(Crash, EndsTheRunAtOnceWithExitCode3AndWritesNothingMore) {
  TemporaryFile settings("TS.INI");
  const ScenarioRun run = RunScript(Example("crash.txt"), SmallMails(), settings.Path());
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 3);
  EXPECT_EQ(run.outcome.endedAt, Seconds(123));
  EXPECT_EQ(run.State()["event"].text == "state", false) << "no final state after a power cut";
  EXPECT_EQ(ReadTextFile(settings.Path()).value_or(""), "") << "the settings are not written";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(settings.Path()).parent_path() / "TS.JNL"));
}

TEST(Crash, TheNextRunServesEveryPendingRequestOnceAndCountsEveryMailOnce) {
  TemporaryFile settings("TS.INI");
  const ScenarioRun first = RunScript(Example("crash.txt"), SmallMails(), settings.Path());
  ASSERT_EQ(first.outcome.exitCode, 3);
  const ScenarioRun second = RunScript(Example("crash-restart.txt"), SmallMails(), settings.Path());
  ASSERT_EQ(second.parseError, "");
  EXPECT_EQ(second.outcome.exitCode, 0) << second.outcome.message;

  for (const char* who : {"bob", "amy", "cat"}) {
    EXPECT_EQ(MailsTo(first, who) + MailsTo(second, who), 1) << who;
  }
  // The mails sent before the power went reached the total at the second start; the rest at its end.
  EXPECT_NE(second.State()["settings"].text.find("MAILS=3\r\n"), std::string::npos) << second.State()["settings"].text;

  const std::string served =
      ReadTextFile((std::filesystem::path(settings.Path()).parent_path() / "served.csv").string()).value_or("");
  EXPECT_EQ(served.rfind("time,kind,requesters,item,outcome,subject\r\n", 0), 0u) << served;
  for (const char* line : {",mail,amy,5,sent,", ",mail,cat,7,sent,"})
    EXPECT_NE(served.find(line), std::string::npos) << served;
}

TEST(Crash, NothingMayFollowIt) {
  const ParsedScript script = ParseScript("5 crash\n6 chat bob: hi\n");
  EXPECT_EQ(script.error, "line 2: this action follows \"crash\" and would never run");
  EXPECT_EQ(ParseScript("5 crash now\n").error, "line 1: crash takes nothing after it, but \"now\" follows");
}

}  // namespace
}  // namespace torvin::testing
