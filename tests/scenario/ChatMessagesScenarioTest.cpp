// The Chat Messages window as the operator edits it: adding, removing, saving, closing unsaved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScenarioHarness.h"
#include "support/TextLookups.h"

namespace torvin::testing {
namespace {

const JsonValue& Messages(const ScenarioRun& run) { return run.State()["windows"]["Messages"]; }

TEST(ChatMessagesWindow, AddsByButtonAndEnterAndSavesInOrder) {
  const ScenarioRun run = RunScript(
      "5 menu Text25\n"
      "6 in Messages MessageText type Enjoy It!\n"
      "6 in Messages Add click\n"
      // Nothing typed: neither Enter nor the button adds anything.
      "7 in Messages MessageText key Enter\n"
      "7 in Messages Add click\n"
      "8 in Messages MessageText type  Come back \n"
      "8 in Messages MessageText key Enter\n"
      "9 in Messages Save click\n"
      "10 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(Messages(run)["controls"]["List1"].Strings(), (std::vector<std::string>{"Enjoy It!", " Come back "}));
  EXPECT_EQ(Messages(run)["controls"]["MessageText"].text, "");
  EXPECT_FALSE(Messages(run)["visible"].boolean);
  const std::string& settings = run.State()["settings"].text;
  EXPECT_TRUE(Has(settings, "MESSAGES=1\r\nMESSAGE0=Enjoy It!\r\nMESSAGE1= Come back \r\n")) << settings;

  std::vector<std::string> states;
  for (const JsonValue& e : run.Of("window")) {
    if (e["name"].text == "Messages") states.push_back(e["state"].text);
  }
  // Loaded hidden at start-up, shown by the menu, hidden by the save.
  EXPECT_EQ(states, (std::vector<std::string>{"hidden", "shown", "hidden"}));
}

TEST(ChatMessagesWindow, TheCloseBoxLosesWhatWasNotSaved) {
  const ScenarioRun run = RunScript(
      "0 setting Messages=1\n"
      "0 setting Message0=first\n"
      "0 setting Message1=second\n"
      "5 menu Text25\n"
      // Nothing selected: the double-click removes nothing.
      "6 in Messages List1 dblclick\n"
      "7 in Messages List1 select 0\n"
      "7 in Messages List1 dblclick\n"
      "8 in Messages MessageText type third\n"
      "8 in Messages Add click\n"
      "9 in Messages close\n"
      "10 menu Text25\n"
      "11 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(Messages(run)["controls"]["List1"].Strings(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(Has(run.State()["settings"].text, "MESSAGES=1\r\n"));
  EXPECT_FALSE(Has(run.State()["settings"].text, "third"));
}

TEST(ChatMessagesWindow, AnEmptyListSavedStaysEmptyDespiteTheOldKeys) {
  const ScenarioRun run = RunScript(
      "0 setting Messages=0\n"
      "0 setting Message0=old\n"
      "5 menu Text25\n"
      "6 in Messages List1 select 0\n"
      "6 in Messages List1 dblclick\n"
      "7 in Messages Save click\n"
      "8 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_TRUE(Messages(run)["controls"]["List1"].items.empty());
  EXPECT_TRUE(Has(run.State()["settings"].text, "MESSAGES=-1\r\n"));
  EXPECT_TRUE(Has(run.State()["settings"].text, "MESSAGE0=old\r\n"));
}

TEST(ChatMessagesWindow, ForwardsGreetWithTheSavedMessageOnly) {
  for (const bool saved : {true, false}) {
    const ScenarioRun run = RunScript(std::string("0 click Refresher\n"
                                                  "80 menu Text25\n"
                                                  "81 in Messages MessageText type Have Fun!\n"
                                                  "81 in Messages Add click\n") +
                                          (saved ? "82 in Messages Save click\n" : "82 in Messages close\n") +
                                          "90 click Start\n"
                                          "120 chat bob: /TorvinSrv send 2\n",
                                      Subjects(12));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(run.TimesServerSaid("bob [2] have fun!"), saved ? 1 : 0) << saved;
  }
}

TEST(ChatMessagesWindow, IsRefusedWhileTheServerIsOn) {
  const ScenarioRun run = RunScript("0 click Refresher\n90 click Start\n100 menu Text25\n", Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<JsonValue> boxes = run.Of("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["title"].text, "ERROR");
  EXPECT_EQ(boxes[0]["text"].text, "You Can't Change The Chat Messages When The Server Is On. ");
  EXPECT_FALSE(boxes[0]["topmost"].boolean) << "the main window steps back while the box is shown";
  EXPECT_TRUE(run.State()["Main"]["topmost"].boolean) << "and is on top again afterwards";
  EXPECT_FALSE(Messages(run)["visible"].boolean);
  for (const JsonValue& e : run.Of("window")) EXPECT_NE(e["state"].text, "shown");
}

}  // namespace
}  // namespace torvin::testing
