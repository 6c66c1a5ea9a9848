// Actions on windows that cannot be carried out stop the run at their line; closing the main
// window ends the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

TEST(WindowActions, AreRefusedAtTheirLineWhenTheyCannotBeCarriedOut) {
  struct Case {
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      // Loaded hidden at start-up, never shown.
      {"5 in Ban Check2 tick\n", "line 1: the window Ban is not shown"},
      {"5 in Ban close\n", "line 1: the window Ban is not shown"},
      {"5 in Messages Add click\n", "line 1: the window Messages is not shown"},
      {"5 in ChatRoom SendMe click\n", "line 1: the window ChatRoom is not shown"},
      {"5 in Stats Reset click\n", "line 1: the window Stats is not shown"},
      // Saving hides the window.
      {"5 menu Text25\n6 in Messages Save click\n7 in Messages Add click\n",
       "line 3: the window Messages is not shown"},
      {"5 in Main List4 select 0\n", "line 1: List4 of Main has 0 entries, so there is no entry 0"},
      {"5 menu Text25\n6 in Messages List1 select 2\n",
       "line 2: List1 of Messages has 0 entries, so there is no entry 2"},
      {"5 menu Text42\n6 in Ban Combo1 select 9\n", "line 2: Combo1 of Ban lists 9 entries, so there is no entry 9"},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(c.script + "20 chat bob: after the refusal\n", Subjects(3));
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 1) << c.script;
    EXPECT_EQ(run.outcome.message, c.message) << c.script;
    EXPECT_FALSE(run.Said("bob", "after the refusal")) << c.script;
    EXPECT_LT(run.State()["t"].number, 20) << c.script;
  }
}

TEST(WindowActions, ClosingTheMainWindowStoresEverythingAndEndsTheProgram) {
  const ScenarioRun closed = RunScript("3 menu Text34\n5 in Main close\n", Subjects(3));
  EXPECT_EQ(closed.outcome.exitCode, 0) << closed.outcome.message;
  EXPECT_LT(closed.State()["t"].number, 6);
  const std::vector<JsonValue> windows = closed.Of("window");
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back()["name"].text, "Main");
  EXPECT_EQ(windows.back()["state"].text, "hidden");
  EXPECT_NE(closed.State()["settings"].text.find("MAILS=0\r\n"), std::string::npos);

  const ScenarioRun early = RunScript("5 in Main close\n6 in Main Start click\n", Subjects(3));
  EXPECT_EQ(early.outcome.exitCode, 1);
  // The close looks whether an unfinished operation left mail windows in the client: a millisecond.
  EXPECT_EQ(early.outcome.message, "the program ended at 5.001 s, before line 2 of the script");
}

TEST(WindowActions, MainButtonsClickAsTheClickVerbDoes) {
  const ScenarioRun run = RunScript("0 in Main Refresher click\n90 in Main Start click\n", Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.State()["Start"].text, "&stop");
  EXPECT_EQ(run.State()["List5"].number, 12);
}

}  // namespace
}  // namespace torvin::testing
