// The server waits for a client that is not signed on: the status line says so while nothing else
// is at work, the handle is taken once the client signs on, and switching instant messages, which
// needs a signed-on client, is skipped at once.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kWaitingForSignOn = "Status: Waiting For AOL To Sign On";

ProgramSetup SignedOff(std::vector<std::string> subjects) {
  ProgramSetup setup;
  setup.subjects = std::move(subjects);
  setup.signedOff = true;
  return setup;
}

bool AnyStatusContains(const ScenarioRun& run, const std::string& part) {
  const std::vector<JsonValue> statuses = run.Of("status");
  return std::any_of(statuses.begin(), statuses.end(),
                     [&](const JsonValue& e) { return e["text"].text.find(part) != std::string::npos; });
}

TEST(WaitingForTheClient, AServerStartedBeforeTheSignOnTakesTheHandleOnceItComes) {
  const ScenarioRun run = RunScriptOn(
      "30 signon\n"
      "35 click Refresher\n"
      "120 click Start\n"
      "130 chat bob: /TorvinSrv send 2\n",
      SignedOff(Subjects(5)));
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  EXPECT_EQ(run.StatusAt(1), kWaitingForSignOn);
  EXPECT_EQ(run.StatusAt(29), kWaitingForSignOn);
  EXPECT_EQ(run.StatusAt(33), "Status: Idle");
  // Nothing was said while signed off; the start-up lines come once the client is in the room.
  const std::vector<JsonValue> room = run.Of("room");
  ASSERT_FALSE(room.empty());
  EXPECT_GT(room.front()["t"].number, 30);
  // The handle, empty at start-up, is the screen name that signed on: bob's request is served.
  bool served = false;
  for (const JsonValue& mail : run.Of("mail"))
    served = served || mail["to"].Strings() == std::vector<std::string>{"bob"};
  EXPECT_TRUE(served);
  EXPECT_NE(run.State()["settings"].text.find("HANDLE=TorvinSrv\r\n"), std::string::npos);
}

TEST(WaitingForTheClient, ASignOffWhileIdleIsShownUntilTheClientIsBack) {
  const ScenarioRun run = RunScript("10 signoff\n40 signon\n", Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.StatusAt(9), "Status: Idle");
  EXPECT_EQ(run.StatusAt(13), kWaitingForSignOn);
  EXPECT_EQ(run.StatusAt(39), kWaitingForSignOn);
  EXPECT_EQ(run.StatusAt(43), "Status: Idle");
}

TEST(InstantMessagesWithoutAClient, AreSkippedAtOnce) {
  // IM's OFF and IM's ON with the client signed off: no instant-message window is waited for.
  const ScenarioRun run = RunScriptOn("1 menu Text28\n2 menu Text27\n", SignedOff(Subjects(6)));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_FALSE(AnyStatusContains(run, "Instant Message"));
  EXPECT_FALSE(AnyStatusContains(run, "Timed Out"));
}

}  // namespace
}  // namespace torvin::testing
