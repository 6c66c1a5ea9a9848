// The Statistics window as the operator uses it: the totals it shows, its resets and its brags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

const JsonValue& StatsControls(const ScenarioRun& run) { return run.State()["windows"]["Stats"]["controls"]; }

// Serves mails 2 and 3 to bob and the catalogue to amy; the stored totals are 10 mails, 4 lists.
constexpr const char* kServeTwoMailsAndAList =
    "0 setting Mails=10\n"
    "0 setting Mails2=4\n"
    "0 click Refresher\n"
    "90 click Start\n"
    "100 chat bob: /TorvinSrv send 2\n"
    "110 chat bob: /TorvinSrv send 3\n"
    "120 chat amy: /TorvinSrv send list\n"
    "150 click Start\n"
    "180 menu Text34\n";

TEST(Statistics, OpensWithTheStoredTotalsAndTheRunsCounters) {
  struct Case {
    std::string settings;
    std::string label1;
    std::string label3;
  };
  const std::vector<Case> cases = {
      {"0 setting Mails=17\n0 setting Mails2=3\n", "total mails you have sent since installed \u00B7 [17]",
       "total lists You have sent since installed \u00B7 [3]"},
      {"", "total mails you have sent since installed \u00B7 []",
       "total lists You have sent since installed \u00B7 []"},
      {"0 setting Mails=abc\n", "total mails you have sent since installed \u00B7 [abc]",
       "total lists You have sent since installed \u00B7 []"},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(c.settings + "5 menu Text34\n6 end\n", Subjects(3));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    const std::vector<JsonValue> windows = run.Of("window");
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back()["name"].text, "Stats");
    EXPECT_EQ(windows.back()["state"].text, "shown");
    EXPECT_TRUE(run.State()["windows"]["Stats"]["visible"].boolean);
    const JsonValue& controls = StatsControls(run);
    EXPECT_EQ(controls["Label1"].text, c.label1);
    EXPECT_EQ(controls["Label3"].text, c.label3);
    EXPECT_EQ(controls["Label4"].text, "total mails you have sent now \u00B7 [0]");
    EXPECT_EQ(controls["Label6"].text, "total lists you have sent now \u00B7 [0]");
    EXPECT_EQ(controls["Reset"].text, "&reset");
    EXPECT_EQ(controls["Brag1"].text, "&brag");
  }
}

TEST(Statistics, TheRunsCountersAreShownWithinHalfASecond) {
  // Opened before anything is served; the counter grows once the forward is done.
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "5 menu Text34\n"
      "90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "123 end\n",
      Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(StatsControls(run)["Label4"].text, "total mails you have sent now \u00B7 [1]");
}

TEST(Statistics, ResetsDecideWhatTheNextShutdownStores) {
  struct Case {
    const char* button;
    const char* label;  // the label the reset rewrites, and its text right after
    const char* labelText;
    const char* storedMails;  // after the shutdown
    const char* storedLists;
  };
  const Case cases[] = {
      // The run's counters start again from 0: the shutdown adds nothing of the run so far.
      {"Reset1", "Label4", "total mails you have sent now \u00B7 [0]", "MAILS=10\r\n", "MAILS2=4\r\n"},
      // The stored totals start again from 0: the shutdown stores just the run's counts.
      {"Reset", "Label1", "total mails you have sent since installed \u00B7 [0]", "MAILS=2\r\n", "MAILS2=1\r\n"},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(
        std::string(kServeTwoMailsAndAList) + "181 in Stats " + c.button + " click\n" + "181.2 end\n", Subjects(12));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(StatsControls(run)[c.label].text, c.labelText) << c.button;
    const std::string& settings = run.State()["settings"].text;
    EXPECT_NE(settings.find(c.storedMails), std::string::npos) << c.button << "\n" << settings;
    EXPECT_NE(settings.find(c.storedLists), std::string::npos) << c.button << "\n" << settings;
  }
}

TEST(Statistics, BragsSayThreeLinesOnlyWhileTheServerIsStopped) {
  struct Case {
    std::string settings;
    std::string clicks;
    std::vector<std::string> said;  // the brag's lines
  };
  const std::vector<Case> cases = {
      {"",
       "5 in Stats Brag1 click\n",
       {"torvin' server \u00B7 vyre", "total mails sent to now \u00B7 [0]", "total lists sent out now \u00B7 [0]"}},
      {"0 setting Mails=17\n0 setting Mails2=3\n",
       "5 in Stats Brag click\n",
       {"torvin' server \u00B7 vyre", "total mails sent since installed \u00B7 [17]",
        "total lists sent since installed \u00B7 [3]"}},
      {"",
       "5 in Stats Brag click\n",
       {"torvin' server \u00B7 vyre", "total mails sent since installed \u00B7 []",
        "total lists sent since installed \u00B7 []"}},
      // The stored values are read at the click, after the reset.
      {"0 setting Mails=17\n",
       "5 in Stats Reset click\n5 in Stats Brag click\n",
       {"torvin' server \u00B7 vyre", "total mails sent since installed \u00B7 [0]",
        "total lists sent since installed \u00B7 [0]"}},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(c.settings + "4 menu Text34\n" + c.clicks, Subjects(3));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    std::vector<std::string> said = run.ServerSaid();
    ASSERT_GE(said.size(), 3u) << c.clicks;
    said.erase(said.begin(), said.begin() + 3);  // the start-up lines
    EXPECT_EQ(said, c.said) << c.settings << c.clicks;
    EXPECT_TRUE(run.Of("box").empty()) << c.clicks;
  }

  for (const char* button : {"Brag", "Brag1"}) {
    const ScenarioRun serving = RunScript(
        "0 click Refresher\n90 click Start\n100 menu Text34\n101 in Stats " + std::string(button) + " click\n",
        Subjects(12));
    ASSERT_EQ(serving.outcome.exitCode, 0) << serving.outcome.message;
    const std::vector<JsonValue> boxes = serving.Of("box");
    ASSERT_EQ(boxes.size(), 1u) << button;
    EXPECT_EQ(boxes[0]["title"].text, "ERROR");
    EXPECT_EQ(boxes[0]["text"].text, "You Can't Brag When The Server Is On. ");
    EXPECT_FALSE(boxes[0]["topmost"].boolean);
    EXPECT_TRUE(serving.State()["Main"]["topmost"].boolean);
    EXPECT_EQ(serving.TimesServerSaid("torvin' server \u00B7 vyre"), 0) << button;
  }
}

TEST(Statistics, ABragDuringTheStartUpLinesFollowsThemOnce) {
  const ScenarioRun run = RunScript("0.3 menu Text34\n0.6 in Stats Brag1 click\n", Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  // Three start-up lines (no download page is set), then the brag's three.
  ASSERT_EQ(said.size(), 6u);
  EXPECT_EQ(said[0], "torvin' server v2.5 \u00B7 vyre");
  EXPECT_EQ(said[3], "torvin' server \u00B7 vyre");
  EXPECT_EQ(said[5], "total lists sent out now \u00B7 [0]");
}

TEST(Statistics, AClosedWindowIsUnloadedAndRefusesTheOperator) {
  const ScenarioRun run = RunScript(
      "5 menu Text34\n"
      "6 in Stats close\n"
      "7 in Stats Brag1 click\n"
      "8 chat bob: still here\n",
      Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 1);
  EXPECT_EQ(run.outcome.message, "line 3: the window Stats is not shown");
  EXPECT_FALSE(run.Said("bob", "still here")) << "the run stops at the refused line";
  const std::vector<JsonValue> windows = run.Of("window");
  ASSERT_EQ(windows.size(), 4u);  // Ban and Messages load hidden at start-up
  EXPECT_EQ(windows[3]["name"].text, "Stats");
  EXPECT_EQ(windows[3]["state"].text, "unloaded");
  EXPECT_TRUE(run.State()["windows"]["Stats"].members.empty()) << "an unloaded window is left out";
  EXPECT_EQ(run.TimesServerSaid("torvin' server \u00B7 vyre"), 0);
}

}  // namespace
}  // namespace torvin::testing
