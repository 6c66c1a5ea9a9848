// A client that falls silent or dies in the middle of the server's work: the server counts and
// announces only what the client confirmed, never sends a mail twice, does not take a folder it
// could not read for an empty one, and names a client that is gone.

#include <gtest/gtest.h>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kServer = "TorvinSrv";

std::vector<std::string> Recipients(const ScenarioRun& run, const std::string& subject) {
  std::vector<std::string> to;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["subject"].text != subject) continue;
    for (const std::string& name : mail["to"].Strings()) to.push_back(name);
  }
  return to;
}

int ListMails(const ScenarioRun& run) {
  int lists = 0;
  for (const JsonValue& mail : run.Of("mail")) lists += mail["to"].Strings() == std::vector<std::string>{kServer};
  return lists;
}

std::vector<std::string> BoxTexts(const ScenarioRun& run) {
  std::vector<std::string> texts;
  for (const JsonValue& box : run.Of("box")) texts.push_back(box["text"].text);
  return texts;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(ClientFreezes, AListTheSilentClientNeverTookStopsTheRefreshAndNothingIsServedOneOff) {
  const ScenarioRun run = RunExample("silent-list-mail.txt", "mails-small.txt", {22.6, 90});
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<std::string> boxes = BoxTexts(run);
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(AnyContains(boxes, "So The Lists Were Not Made")) << boxes.front();
  EXPECT_EQ(run.StatusAt(100), "Status: Waiting For AOL To Answer");
  EXPECT_EQ(run.StatusAt(120), "Status: Lists Not Made");
  // The first Start did nothing: no catalogue, nothing served, nothing announced.
  EXPECT_EQ(run.TimesServerSaid("torvin' server \u00B7 [done making lists]"), 1);
  EXPECT_EQ(ListMails(run), 1) << "only the second refresh's list reached the folder";

  EXPECT_EQ(Recipients(run, "Midnight Diner MIDI Tune"), std::vector<std::string>{"bob"});
  EXPECT_EQ(Recipients(run, "Golden Meadow Photo Pack"), std::vector<std::string>{"amy"});
  const JsonValue& state = run.State();
  EXPECT_EQ(state["ListTotal"].number, 1);
  EXPECT_EQ(state["TTMail"].number, 2);
}

TEST(ClientFreezes, AForwardTheClientTookBeforeFallingSilentIsNeitherSentAgainNorLost) {
  const ScenarioRun run = RunExample("silent-forward.txt", "mails-small.txt", {121.2, 90});
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  EXPECT_EQ(Recipients(run, "Midnight Diner MIDI Tune"), std::vector<std::string>{"bob"});
  EXPECT_EQ(Recipients(run, "Golden Meadow Photo Pack"), std::vector<std::string>{"amy"});
  EXPECT_EQ(Recipients(run, "Rainy Harbor Screensaver"), std::vector<std::string>{"cat"});
  const int forwards = static_cast<int>(run.Of("mail").size()) - ListMails(run);
  const JsonValue& state = run.State();
  EXPECT_EQ(state["TTMail"].number, forwards) << "the count is what was delivered";
  EXPECT_EQ(forwards, 3);
  EXPECT_EQ(run.StatusAt(160), "Status: Waiting For AOL To Answer");
}

TEST(ClientFreezes, AFolderTheSilentClientDidNotReadIsReadOnceItAnswers) {
  const ScenarioRun run = RunExample("silent-folder.txt", "mails-small.txt", {19.6, 40});
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  EXPECT_FALSE(AnyContains(BoxTexts(run), "Holds No Mails")) << "a folder that did not answer is not empty";
  const JsonValue& state = run.State();
  EXPECT_EQ(state["List5"].number, 12);
  EXPECT_EQ(state["ListTotal"].number, 1);
  EXPECT_EQ(Recipients(run, "Midnight Diner MIDI Tune"), std::vector<std::string>{"bob"});
}

TEST(ClientFreezes, AClientKilledWhileTheCatalogueIsMadeIsNamedAtOnce) {
  const ScenarioRun run = RunExample("client-killed.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  EXPECT_EQ(run.StatusAt(25), "Status: Waiting For AOL To Start");
  EXPECT_EQ(run.StatusAt(44), "Status: Waiting For AOL To Start");
  EXPECT_EQ(run.StatusAt(89), "Status: Waiting For AOL To Start");
  // Refresher was usable again (its second refresh stopped as the first did); Start was not.
  int told = 0;
  for (const std::string& text : BoxTexts(run))
    told += text == "AOL Closed While Torvin' Server Refreshed The Lists. Start AOL, Then Refresh Again.";
  EXPECT_EQ(told, 2);
  EXPECT_EQ(run.State()["Start"].text, "&start");
  ASSERT_FALSE(run.Of("box").empty());
  EXPECT_LT(run.Of("box").front()["t"].number, 26) << "told within a second or two, no timeout waited out";
}

}  // namespace
}  // namespace torvin::testing
