// The Banning window as the operator changes it: its controls are the live ban options, and
// closing it stores them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScenarioHarness.h"
#include "support/TextLookups.h"

namespace torvin::testing {
namespace {

const JsonValue& BanControls(const ScenarioRun& run) { return run.State()["windows"]["Ban"]["controls"]; }

TEST(BanOptionsWindow, ClosingStoresTheOptionsAndReopeningShowsThem) {
  const ScenarioRun run = RunScript(
      "5 menu Text42\n"
      "6 in Ban Check2 tick\n"
      "6 in Ban Check3 tick\n"
      "6 in Ban Check3 untick\n"
      "7 in Ban Combo1 select 3\n"
      "8 in Ban close\n"
      "9 menu Text42\n"
      "10 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_TRUE(run.State()["windows"]["Ban"]["visible"].boolean);
  EXPECT_TRUE(BanControls(run)["Check2"].boolean);
  EXPECT_FALSE(BanControls(run)["Check3"].boolean);
  EXPECT_EQ(BanControls(run)["Combo1"].text, "5");
  EXPECT_EQ(BanControls(run)["Label1"].text, "Number of mistakes made before banning for the reasons above:");
  std::vector<std::string> states;
  for (const JsonValue& e : run.Of("window")) {
    if (e["name"].text == "Ban") states.push_back(e["state"].text);
  }
  EXPECT_EQ(states, (std::vector<std::string>{"hidden", "shown", "unloaded", "shown"}));
  const std::string& settings = run.State()["settings"].text;
  EXPECT_TRUE(Has(settings, "DUPLICATE=1\r\nREMOVE=0\r\nERRORS=5\r\n")) << settings;
}

TEST(BanOptionsWindow, TheNumberBoxTakesOnlyAWholeNumberOfMistakes) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"7", "7"},   {"15", "15"}, {"1", "1"},   {"99", "99"}, {"100", "3"}, {"0", "3"},
      {"abc", "3"}, {" 5", "3"},  {"5.5", "3"}, {"-2", "3"},  {"", "3"},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript("5 menu Text42\n6 in Ban Combo1 set " + c.typed + "\n7 end\n", Subjects(3));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(BanControls(run)["Combo1"].text, c.shown) << '"' << c.typed << '"';
  }
}

// Closing unloads the controls and loading makes them afresh: the fresh number box must still
// refuse what the first one refused.
TEST(BanOptionsWindow, TheNumberBoxReopenedStillTakesOnlyAWholeNumber) {
  const ScenarioRun run =
      RunScript("5 menu Text42\n6 in Ban close\n7 menu Text42\n8 in Ban Combo1 set abc\n9 end\n", Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(BanControls(run)["Combo1"].text, "3");
}

TEST(BanOptionsWindow, ItsControlsAreTheLiveOptionsBeforeItCloses) {
  struct Case {
    std::string changes;             // made in the open window
    std::vector<std::string> said;   // what the duplicates earned
    std::vector<std::string> List1;  // pest's requests left
  };
  const std::vector<Case> cases = {
      {"", {}, {"pest - 7", "pest - 8"}},
      {"101 in Ban Check2 tick\n101 in Ban Combo1 set 2\n",
       {"pest, you have [1] warnings left!", "pest, you are now banned!"},
       {"pest - 7", "pest - 8"}},
      {"101 in Ban Check2 tick\n101 in Ban Check3 tick\n101 in Ban Combo1 set 2\n",
       {"pest, you have [1] warnings left!", "pest, you are now banned!"},
       {}},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(
        "0 click Refresher\n"
        "90 click Start\n"
        "95 click PauseEverything\n"
        "100 menu Text42\n" +
            c.changes +
            "110 chat pest: /TorvinSrv send 7\n"
            "110 chat pest: /TorvinSrv send 8\n"
            "111 chat pest: /TorvinSrv send 7\n"
            "112 chat pest: /TorvinSrv send 8\n"
            "130 end\n",
        Subjects(12));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    std::vector<std::string> earned;
    for (const std::string& line : run.ServerSaid()) {
      if (line.rfind("pest,", 0) == 0) earned.push_back(line);
    }
    EXPECT_EQ(earned, c.said) << c.changes;
    EXPECT_EQ(run.State()["List1"].Strings(), c.List1) << c.changes;
  }
}

}  // namespace
}  // namespace torvin::testing
