// A client that signs off or is killed while a request waits: the status line says so whatever
// step was running, the request waits for the client, and a run whose client will not come back
// ends. A client that dies again after a restart of the server's own is restarted again, a
// bounded number of times.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/serving/RestartsInARow.h"
#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// A run that would go on for ever is stopped here, and then fails its checks.
constexpr Micros kNeverEnds = Seconds(900);

struct GoneCase {
  const char* verb;
  const char* waiting;  // the status line while the client is gone
};

constexpr GoneCase kGoneCases[] = {
    {"signoff", "Status: Waiting For AOL To Sign On"},
    {"kill", "Status: Waiting For AOL To Start"},
};

// Restarts off; dan's request is being forwarded at 60.5 s (the forward runs from 60.1 s; the
// mail would reach him at 61 s).
std::string GoneMidForward(const std::string& verb, const std::string& after = "") {
  return "0 setting AOLRestart=0\n"
         "0 click Refresher\n"
         "50 click Start\n"
         "60 chat dan: /TorvinSrv send 3\n"
         "60.5 " +
         verb + "\n" + after;
}

std::vector<DeliveredMail> MailsTo(const ScenarioRun& run, const std::string& name) {
  std::vector<DeliveredMail> mails;
  for (const DeliveredMail& mail : run.Delivered()) {
    if (mail.to == std::vector<std::string>{name}) mails.push_back(mail);
  }
  return mails;
}

int TimesStatus(const ScenarioRun& run, const std::string& text) {
  const std::vector<JsonValue> statuses = run.Of("status");
  return static_cast<int>(
      std::count_if(statuses.begin(), statuses.end(), [&](const JsonValue& e) { return e["text"].text == text; }));
}

TEST(AStatusThatSaysSendingMailWhileTheClientIsGone, SaysTheClientIsGoneAndTheRunEnds) {
  for (const GoneCase& gone : kGoneCases) {
    SCOPED_TRACE(gone.verb);
    const ScenarioRun run = RunScript(GoneMidForward(gone.verb), Subjects(6), {}, kNeverEnds);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(run.StatusAt(60.2), StatusText(Activity::SendingMail));
    EXPECT_EQ(run.StatusAt(62), gone.waiting);
    EXPECT_EQ(run.StatusAt(400), gone.waiting);
    // Nothing brings the client back: the run ends once it has only waited for a minute.
    EXPECT_LT(run.outcome.endedAt, Seconds(200));
    // The request was not lost: it waits for the client.
    EXPECT_EQ(run.State()["List1"].Strings(), std::vector<std::string>{"dan - 3"});
    EXPECT_TRUE(MailsTo(run, "dan").empty());
  }
}

TEST(AStatusThatSaysSendingMailWhileTheClientIsGone, ReturnsToIdleAndServesOnceTheClientIsBack) {
  for (const GoneCase& gone : kGoneCases) {
    SCOPED_TRACE(gone.verb);
    // Signing on after a kill starts the client's program first.
    const ScenarioRun run = RunScript(GoneMidForward(gone.verb, "90 signon\n"), Subjects(6), {}, kNeverEnds);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(run.StatusAt(85), gone.waiting);
    EXPECT_EQ(run.State()["List1"].Strings(), std::vector<std::string>{});
    EXPECT_EQ(MailsTo(run, "dan").size(), 1u);
    EXPECT_EQ(run.State()["Status"].text, "Status: Idle");
  }
}

TEST(AClientThatDiesAgainAfterARestart, IsRestartedAgainAtMostTwiceWithoutAMailBetween) {
  // Restarted after every mail: bob's mail brings the first restart (62 s to 113 s). The client
  // is then killed after each restart of the server's own is over, before any other mail went.
  const ScenarioRun run = RunScript(
      "0 setting AOLRestart=1\n"
      "0 click Refresher\n"
      "50 click Start\n"
      "60 chat bob: /TorvinSrv send 1\n"
      "120 kill\n"
      "180 kill\n"
      "240 kill\n",
      Subjects(6), {}, kNeverEnds);
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  // The first restart earned by the mail, two more for the client that died again; none after
  // the third death: the server waits for the operator, and the run ends.
  EXPECT_EQ(TimesStatus(run, "Status: Restarting AOL"), RestartsInARow::kLimit);
  EXPECT_EQ(run.StatusAt(175), "Status: Idle");
  EXPECT_EQ(run.StatusAt(235), "Status: Idle");
  EXPECT_EQ(run.StatusAt(250), "Status: Waiting For AOL To Start");
  EXPECT_EQ(run.State()["Status"].text, "Status: Waiting For AOL To Start");
  EXPECT_LT(run.outcome.endedAt, Seconds(400));
  EXPECT_TRUE(run.LogHas("restarted 3 times"));
}

}  // namespace
}  // namespace torvin::testing
