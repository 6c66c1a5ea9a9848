// Pausing as the operator does it: the four pause items of the settings menu and the pause
// button, with clicks and menu choices at awkward moments.

#include <gtest/gtest.h>

#include "support/ScenarioHarness.h"
#include "support/TextLookups.h"

namespace torvin::testing {
namespace {

std::size_t ServerSaidBefore(const ScenarioRun& run, double t) {
  std::size_t said = 0;
  for (const JsonValue& room : run.Of("room")) {
    if (room["from"].text == "TorvinSrv" && room["t"].number < t) ++said;
  }
  return said;
}

int CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> MailedTo(const ScenarioRun& run) {
  std::vector<std::string> to;
  for (const JsonValue& mail : run.Of("mail")) {
    for (const std::string& name : mail["to"].Strings()) to.push_back(name);
  }
  return to;
}

constexpr const char* kServing = "0 click Refresher\n90 click Start\n";

TEST(PauseItems, EachTogglesItsTickAndCaptionAndTellsTheRoom) {
  struct Item {
    const char* name;
    const char* paused;
    const char* pausing;
    const char* resuming;
  };
  const Item items[] = {
      {"Text3", "UnPause Pending Lists", "torvin' server \u00B7 [paused pending lists]",
       "torvin' server \u00B7 [unpaused pending lists]"},
      {"Text4", "UnPause Pending Mails", "torvin' server \u00B7 [paused pending mails]",
       "torvin' server \u00B7 [unpaused pending mails"},
      {"Text5", "UnPause Pending Finds", "torvin' server \u00B7 [paused pending finds]",
       "torvin' server \u00B7 [unpaused pending finds]"},
      {"Text6", "UnPause Request Taking", "torvin' server \u00B7 [paused request taking]",
       "torvin' server \u00B7 [unpaused request taking]"},
  };
  for (const Item& item : items) {
    // Paused once: ticked, its caption says what the next click does.
    const ScenarioRun paused = RunScript(std::string("5 menu ") + item.name + "\n", Subjects(3));
    EXPECT_TRUE(paused.State()["menu"][item.name]["checked"].boolean) << item.name;
    EXPECT_EQ(paused.State()["menu"][item.name]["caption"].text, item.paused) << item.name;
    EXPECT_NE(IndexOf(paused.ServerSaid(), item.pausing), -1) << item.name;

    // Paused and resumed: as at first, and the room heard both notices in order.
    const ScenarioRun resumed =
        RunScript(std::string("5 menu ") + item.name + "\n6 menu " + item.name + "\n", Subjects(3));
    const std::string notPaused = std::string(item.paused).substr(2);  // "UnPause ..." -> "Pause ..."
    EXPECT_FALSE(resumed.State()["menu"][item.name]["checked"].boolean) << item.name;
    EXPECT_EQ(resumed.State()["menu"][item.name]["caption"].text, notPaused) << item.name;
    const std::vector<std::string> said = resumed.ServerSaid();
    EXPECT_LT(IndexOf(said, item.pausing), IndexOf(said, item.resuming)) << item.name;
    EXPECT_NE(IndexOf(said, item.resuming), -1) << item.name;
    EXPECT_TRUE(resumed.Of("box").empty());
  }
}

TEST(PauseItems, PausedMailsWaitInTheQueueUntilResumed) {
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 menu Text4\n"
                                        "125 chat bob: /TorvinSrv send 2\n"
                                        "180 menu Text4\n",
                                    SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<JsonValue> mails = run.Of("mail");
  ASSERT_FALSE(mails.empty());
  for (const JsonValue& mail : mails) {
    if (mail["to"].Strings() == std::vector<std::string>{"bob"}) {
      EXPECT_GT(mail["t"].number, 180);
    }
  }
  EXPECT_EQ(MailedTo(run).back(), "bob");
}

TEST(PauseItems, PausingMailsInsideAForwardLetsThatForwardEndAndHoldsTheNext) {
  // Chosen while the serving loop waits inside the forward of mail 2.
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 chat bob: /TorvinSrv send 2\n"
                                        "120 chat amy: /TorvinSrv send 3\n"
                                        "120.5 menu Text4\n",
                                    SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(MailedTo(run).back(), "bob");
  EXPECT_EQ(run.State()["List1"].Strings(), std::vector<std::string>{"amy - 3"});
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_NE(IndexOf(said, "bob [2] sent!"), -1);
  EXPECT_NE(IndexOf(said, "torvin' server \u00B7 [paused pending mails]"), -1);
}

TEST(PauseItems, PausedRequestTakingHearsNoCommandsUntilResumed) {
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 menu Text6\n"
                                        "125 chat bob: /TorvinSrv send 2\n"
                                        "130 menu Text6\n"
                                        "135 chat amy: /TorvinSrv send 3\n",
                                    SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> to = MailedTo(run);
  EXPECT_EQ(std::count(to.begin(), to.end(), "bob"), 0);
  EXPECT_EQ(std::count(to.begin(), to.end(), "amy"), 1);
  EXPECT_TRUE(run.State()["List1"].items.empty());
}

TEST(PauseItems, ResumingRequestTakingWhileStoppedTakesNoRequests) {
  // A stopped server takes no requests; resuming request taking does not change that.
  const ScenarioRun run = RunScript(
      "0 click Refresher\n60 menu Text6\n61 menu Text6\n65 chat bob: /TorvinSrv send 2\n"
      "66 chat amy: /TorvinSrv send status\n100 end\n",
      SmallMails());
  EXPECT_EQ(run.State()["List5"].number, 12);
  EXPECT_EQ(run.RoomLinesOf("TorvinSrv").size(), ServerSaidBefore(run, 66));
  EXPECT_TRUE(run.State()["List1"].items.empty());
  EXPECT_FALSE(run.State()["menu"]["Text6"]["checked"].boolean);
}

TEST(PauseButton, PausesAfterTheQueuedLinesAndServesWhatCameMeanwhileAfterUnpausing) {
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 click PauseEverything\n"
                                        "125 click Options\n"
                                        "130 chat bob: /TorvinSrv send 2\n"
                                        "200 click PauseEverything\n",
                                    SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  const int paused = IndexOf(said, "torvin' server \u00B7 [paused]");
  const int unpaused = IndexOf(said, "torvin' server \u00B7 [unpaused]");
  ASSERT_NE(paused, -1);
  ASSERT_NE(unpaused, -1);
  EXPECT_LT(IndexOf(said, "\"/torvinsrv\" & find x"), paused);  // the start lines went first
  EXPECT_LT(paused, unpaused);
  EXPECT_LT(unpaused, IndexOf(said, "bob [2] sent!"));
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["to"].Strings() == std::vector<std::string>{"bob"}) {
      EXPECT_GT(mail["t"].number, 200);
    }
  }

  // While paused, the four pause items are ticked and keep their captions.
  const JsonValue popup = run.Of("popup").at(0);
  EXPECT_EQ(popup["menu"].text, "Text1");
  const JsonValue& state = run.State();
  for (const char* item : {"Text3", "Text4", "Text5", "Text6"}) {
    EXPECT_FALSE(state["menu"][item]["checked"].boolean) << item;
    EXPECT_EQ(state["menu"][item]["caption"].text.rfind("Pause ", 0), 0u) << item;
  }
}

TEST(PauseButton, TicksThePauseItemsWithoutTouchingTheirCaptions) {
  const ScenarioRun run = RunScript(std::string(kServing) + "120 click PauseEverything\n", SmallMails());
  const JsonValue& state = run.State();
  EXPECT_EQ(state["menu"]["Text4"]["caption"].text, "Pause Pending Mails");
  for (const char* item : {"Text3", "Text4", "Text5", "Text6"})
    EXPECT_TRUE(state["menu"][item]["checked"].boolean) << item;
}

TEST(PauseButton, ASecondClickDuringThePausesWaitDoesNothing) {
  // Lines are still being said when the operator clicks twice in quick succession.
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 chat bob: /TorvinSrv send status\n"
                                        "120.5 click PauseEverything\n"
                                        "120.7 click PauseEverything\n",
                                    SmallMails());
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_EQ(CountOf(said, "torvin' server \u00B7 [paused]"), 1);
  EXPECT_EQ(CountOf(said, "torvin' server \u00B7 [unpaused]"), 0);
  EXPECT_EQ(run.State()["menu"]["Text4"]["checked"].boolean, true);
}

TEST(PauseButton, StopDuringThePausesWaitIsTheLastWordInTheRoom) {
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 chat bob: /TorvinSrv send status\n"
                                        "120.5 click PauseEverything\n"
                                        "120.6 click Start\n",
                                    SmallMails());
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_EQ(said.back(), "torvin' server \u00B7 [stopped]");
  EXPECT_EQ(CountOf(said, "torvin' server \u00B7 [paused]"), 0);
  EXPECT_EQ(run.State()["Start"].text, "&start");
}

TEST(PauseButton, UnpausingResumesRequestTakingPausedFromTheMenu) {
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 menu Text6\n"
                                        "125 click PauseEverything\n"
                                        "140 click PauseEverything\n"
                                        "160 chat amy: /TorvinSrv send 3\n",
                                    SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_FALSE(run.State()["menu"]["Text6"]["checked"].boolean);
  const std::vector<std::string> to = MailedTo(run);
  EXPECT_EQ(std::count(to.begin(), to.end(), "amy"), 1);
}

TEST(PauseButton, AMenuPauseChosenDuringThePausesWaitIsHonoured) {
  // "Pause Pending Mails" chosen while the button's pause still waits for the room: the item,
  // ticked by the button a moment before, is unticked and says so before "[Paused]".
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 chat bob: /TorvinSrv send status\n"
                                        "120.5 click PauseEverything\n"
                                        "120.7 menu Text4\n",
                                    SmallMails());
  const std::vector<std::string> said = run.ServerSaid();
  const int resumed = IndexOf(said, "torvin' server \u00B7 [unpaused pending mails");
  ASSERT_NE(resumed, -1);
  EXPECT_LT(resumed, IndexOf(said, "torvin' server \u00B7 [paused]"));
  const JsonValue& state = run.State();
  EXPECT_FALSE(state["menu"]["Text4"]["checked"].boolean);
  EXPECT_TRUE(state["menu"]["Text3"]["checked"].boolean);
}

TEST(PauseButton, ARunLeftPausedWithARequestQueuedEndsOnceIdle) {
  // The request waits for an unpause that never comes; the run still ends a minute after the
  // last thing happened.
  const ScenarioRun run = RunScript(std::string(kServing) +
                                        "120 click PauseEverything\n"
                                        "130 chat bob: /TorvinSrv send 2\n",
                                    SmallMails(), {}, Seconds(1000));
  EXPECT_EQ(run.State()["List1"].Strings(), std::vector<std::string>{"bob - 2"});
  EXPECT_LT(run.State()["t"].number, 300);
}

}  // namespace
}  // namespace torvin::testing
