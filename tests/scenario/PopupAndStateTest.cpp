// The transcript's pop-up event, the main window's state and the menu verb of a script.

#include <gtest/gtest.h>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

std::vector<std::string> Names(const JsonValue& popup) {
  std::vector<std::string> names;
  for (const JsonValue& item : popup["items"].items) names.push_back(item["name"].text);
  return names;
}

TEST(PopupEvent, OptionsPopsTheSettingsMenuUpAtTheButtonsLeftAndBottomEdges) {
  const ScenarioRun run = RunScript("1 click Options\n2 menu Text5\n3 click Options\n", Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<JsonValue> popups = run.Of("popup");
  ASSERT_EQ(popups.size(), 2u);
  const JsonValue& first = popups[0];
  EXPECT_EQ(first["menu"].text, "Text1");
  EXPECT_GE(first["t"].number, 1);
  EXPECT_LT(first["t"].number, 2);

  // The button's left and bottom edges, in the main window's coordinates.
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  MainState main(loop);
  EXPECT_EQ(first["x"].number, main.Options.bounds.left);
  EXPECT_EQ(first["y"].number, main.Options.bounds.top + main.Options.bounds.height);
  EXPECT_GT(first["y"].number, main.Options.bounds.top);

  // The top level of the menu, top to bottom, separators too.
  EXPECT_EQ(Names(first),
            (std::vector<std::string>{"Text2", "Text7", "Txt46", "Text14", "Text50", "Text21", "Text36", "Text43",
                                      "Text42", "Text25", "Text35", "Text26", "Text39", "Text40"}));
  const JsonValue& separator = first["items"].items[7];
  EXPECT_EQ(separator["caption"].text, "-");
  const JsonValue& exit = first["items"].items[13];
  EXPECT_EQ(exit["caption"].text, "Exit");
  EXPECT_FALSE(exit["checked"].boolean);
  EXPECT_TRUE(exit["enabled"].boolean);
}

TEST(ScenarioState, CarriesTheMainWindowTheSpeedAndTheListsInterval) {
  const ScenarioRun run = RunScript("1 menu Text29\n", Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;  // a disabled item does nothing
  const JsonValue& state = run.State();
  EXPECT_TRUE(state["Main"]["visible"].boolean);
  EXPECT_TRUE(state["Main"]["topmost"].boolean);
  EXPECT_EQ(state["Speed"].number, 0);
  EXPECT_EQ(state["ListsInterval"].number, 30000);
}

TEST(ScenarioState, ARunSignedOffWithLinesQueuedEndsOnceIdle) {
  // The start-up lines cannot be said once the client has signed off.
  const ScenarioRun run = RunScript("0.5 signoff\n", Subjects(3), {}, Seconds(1000));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_FALSE(run.State()["ChatQueue"].items.empty());
  EXPECT_LT(run.State()["t"].number, 100);
}

}  // namespace
}  // namespace torvin::testing
