// The banned list and the screen-name menu, as the operator works them: a right-click lists the
// room's people in the Ignore pop-up, choosing one bans it, a double-click unbans.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// Serving, with every pending request held by the pause button, so requests stay queued.
constexpr const char* kServingButPaused =
    "0 click Refresher\n"
    "90 click Start\n"
    "100 click PauseEverything\n";

std::string Joins(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += "1 join p" + std::to_string(i) + "\n";
  return script;
}

std::vector<std::string> ItemNames(const JsonValue& popup) {
  std::vector<std::string> names;
  for (const JsonValue& item : popup["items"].items) names.push_back(item["name"].text);
  return names;
}

TEST(BannedList, TheIgnorePopupListsTheRoomBelowTheBannedList) {
  struct Case {
    int others;
    std::vector<std::string> names;  // the visible items, top to bottom
    std::vector<std::string> captions;
  };
  std::vector<std::string> first23Names;
  std::vector<std::string> first23Captions;
  for (int k = 0; k < 23; ++k) {
    first23Names.push_back("ItemName" + std::to_string(k));
    first23Captions.push_back("p" + std::to_string(k));
  }
  const std::vector<Case> cases = {
      {0, {"ScreenNames"}, {"(ScreeNames)"}},        {1, {"ItemName0"}, {"p0"}},
      {2, {"ItemName0", "ItemName1"}, {"p0", "p1"}}, {23, first23Names, first23Captions},
      {30, first23Names, first23Captions},
  };
  for (const Case& c : cases) {
    const ScenarioRun run = RunScript(Joins(c.others) + "5 in Main List4 rightclick\n6 end\n", Subjects(3));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    const std::vector<JsonValue> popups = run.Of("popup");
    ASSERT_EQ(popups.size(), 1u) << c.others;
    const JsonValue& popup = popups[0];
    EXPECT_EQ(popup["menu"].text, "Ignore");
    // The bottom-left corner of the banned list.
    EXPECT_EQ(popup["x"].number, 1680);
    EXPECT_EQ(popup["y"].number, 2550);
    EXPECT_EQ(ItemNames(popup), c.names) << c.others;
    std::vector<std::string> captions;
    for (const JsonValue& item : popup["items"].items) {
      captions.push_back(item["caption"].text);
      // The placeholder cannot be chosen; the names can.
      EXPECT_EQ(item["enabled"].boolean, item["name"].text != "ScreenNames");
      EXPECT_FALSE(item["checked"].boolean);
      EXPECT_NE(item["caption"].text, "TorvinSrv") << "the server itself is never offered";
    }
    EXPECT_EQ(captions, c.captions) << c.others;
  }
}

TEST(BannedList, APlaceholderCannotBeChosenAndAStaleNameItemIsGoneAfterPeopleLeave) {
  const ScenarioRun run = RunScript(
      "1 join amy\n1 join bob\n1 join cat\n"
      "5 in Main List4 rightclick\n"
      "6 leave bob\n6 leave cat\n"
      "7 in Main List4 rightclick\n"
      // Hidden since the second pop-up: choosing them does nothing.
      "8 menu ItemName1\n8 menu ItemName2\n8 menu ScreenNames\n"
      "9 menu ItemName0\n"
      "15 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<JsonValue> popups = run.Of("popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(ItemNames(popups[0]), (std::vector<std::string>{"ItemName0", "ItemName1", "ItemName2"}));
  EXPECT_EQ(ItemNames(popups[1]), (std::vector<std::string>{"ItemName0"}));
  EXPECT_EQ(run.State()["List4"].Strings(), (std::vector<std::string>{"amy"}));
  EXPECT_EQ(run.TimesServerSaid("amy, you are now banned!"), 1);
  EXPECT_EQ(run.TimesServerSaid("bob, you are now banned!"), 0);
}

TEST(BannedList, ChoosingANameBansItAndDropsOnlyItsMailRequests) {
  const ScenarioRun run = RunScript(std::string(kServingButPaused) +
                                        "110 chat bob: /TorvinSrv send 3\n"
                                        "110 chat bob: /TorvinSrv send 4\n"
                                        "110 chat amy: /TorvinSrv send 1\n"
                                        "110 chat bob: /TorvinSrv send 9\n"
                                        "110 chat bob: /TorvinSrv send list\n"
                                        "120 in Main List4 rightclick\n"
                                        "121 menu ItemName0\n"
                                        // A second ban of the same name: a second entry, a second notice.
                                        "122 menu ItemName0\n"
                                        "140 end\n",
                                    Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const JsonValue& state = run.State();
  EXPECT_EQ(state["List1"].Strings(), (std::vector<std::string>{"amy - 1"}));
  EXPECT_EQ(state["List2"].Strings(), (std::vector<std::string>{"bob - list"})) << "list requests stay queued";
  EXPECT_EQ(state["List4"].Strings(), (std::vector<std::string>{"bob", "bob"}));
  EXPECT_EQ(run.TimesServerSaid("bob, you are now banned!"), 2);
}

// The mail requests a ban by hand dropped left no line in served.csv. Each has its `dropped`
// line, naming the mail its number asks for ("+3" asks for mail 3, "4.5" for mail 4).
TEST(BannedList, TheMailRequestsABanDropsAreLoggedAsDroppedUnderTheirMails) {
  TemporaryFile settings("TS.INI");
  const ScenarioRun run = RunScript(std::string(kServingButPaused) +
                                        "110 chat bob: /TorvinSrv send +3\n"
                                        "110 chat bob: /TorvinSrv send 4.5\n"
                                        "110 chat amy: /TorvinSrv send 1\n"
                                        "120 in Main List4 rightclick\n"
                                        "121 menu ItemName0\n"
                                        "140 end\n",
                                    Subjects(12), settings.Path());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.State()["List1"].Strings(), (std::vector<std::string>{"amy - 1"}));
  const std::string served =
      ReadTextFile((std::filesystem::path(settings.Path()).parent_path() / "served.csv").string()).value_or("");
  for (const char* line : {",mail,bob,3,dropped,\r\n", ",mail,bob,4,dropped,\r\n"}) {
    EXPECT_NE(served.find(line), std::string::npos) << served;
  }
  EXPECT_EQ(served.find("amy"), std::string::npos) << served;
}

TEST(BannedList, ADoubleClickUnbansTheSelectedNameOnce) {
  const ScenarioRun run = RunScript(
      "1 join bob\n1 join amy\n"
      "2 in Main List4 rightclick\n"
      "3 menu ItemName0\n3 menu ItemName1\n"
      // Nothing selected yet: nothing happens.
      "4 in Main List4 dblclick\n"
      "5 in Main List4 select 1\n"
      "5 in Main List4 dblclick\n"
      // The selected entry went with the unban, so a second double-click finds none.
      "6 in Main List4 dblclick\n"
      "20 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.State()["List4"].Strings(), (std::vector<std::string>{"bob"}));
  EXPECT_EQ(run.TimesServerSaid("amy, you are now unbanned!"), 1);
  EXPECT_EQ(run.TimesServerSaid("bob, you are now unbanned!"), 0);
}

TEST(BannedList, AnUnbannedChatterIsServedAgain) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "100 join bob\n"
      "101 in Main List4 rightclick\n"
      "102 menu ItemName0\n"
      "110 chat bob: /TorvinSrv send 2\n"
      "120 in Main List4 select 0\n"
      "120 in Main List4 dblclick\n"
      "130 chat bob: /TorvinSrv send 3\n",
      Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  std::vector<std::string> subjects;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["to"].Strings() == std::vector<std::string>{"bob"}) subjects.push_back(mail["subject"].text);
  }
  EXPECT_EQ(subjects, (std::vector<std::string>{"Mail Number 3"})) << "ignored while banned, served once unbanned";
  EXPECT_TRUE(run.State()["List4"].items.empty());
}

TEST(BannedList, BanningDuringTheStartUpLinesSaysEveryLineOnceInOrder) {
  const ScenarioRun run = RunScript(
      "0.2 join bob\n"
      "0.5 in Main List4 rightclick\n"
      "0.9 menu ItemName0\n"
      "1.2 in Main List4 select 0\n"
      "1.2 in Main List4 dblclick\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  ASSERT_EQ(said.size(), 5u);
  EXPECT_EQ(said[0], "torvin' server v2.5 \u00B7 vyre");
  EXPECT_EQ(said[2].rfind("total mails sent since installed", 0), 0u) << "the three start-up lines first";
  EXPECT_EQ(said[3], "bob, you are now banned!");
  EXPECT_EQ(said[4], "bob, you are now unbanned!");
  EXPECT_TRUE(run.State()["List4"].items.empty());
}

TEST(BannedList, BanningInsideAForwardLetsTheForwardFinishAndSaysTheBanOnce) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "120.3 in Main List4 rightclick\n"
      "120.5 menu ItemName0\n",
      Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  // The choice fell inside the forward.
  ASSERT_EQ(run.StatusAt(120.5), "Status: Sending Mail");

  int mailsToBob = 0;
  for (const JsonValue& mail : run.Of("mail")) mailsToBob += mail["to"].Strings() == std::vector<std::string>{"bob"};
  EXPECT_EQ(mailsToBob, 1);
  EXPECT_EQ(run.TimesServerSaid("bob [2] sent!"), 1);
  EXPECT_EQ(run.TimesServerSaid("bob, you are now banned!"), 1);
  EXPECT_EQ(run.State()["List4"].Strings(), (std::vector<std::string>{"bob"}));
}

}  // namespace
}  // namespace torvin::testing
