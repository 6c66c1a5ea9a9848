// The Chat Room window: the operator reads the room through its own scanner and talks in it
// through the chat queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

const JsonValue& ChatRoom(const ScenarioRun& run) { return run.State()["windows"]["ChatRoom"]; }

TEST(ChatRoomWindow, ShowsTheRoomsLinesInLowerCaseWhileTheServerIsStopped) {
  const ScenarioRun run = RunScript(
      "5 menu Text30\n"
      "6 chat Amy Lee: Hello World\n"
      "7 chat BOB: Caf\u00C9 \u2022 OK\n"
      "20 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_TRUE(run.State()["menu"]["Text30"]["checked"].boolean);
  EXPECT_TRUE(ChatRoom(run)["visible"].boolean);
  // The main window's scanner is off (the server never started); this window's own sees the room.
  EXPECT_EQ(ChatRoom(run)["controls"]["Text1"].text, "amy lee:\thello world\r\nbob:\tcaf\u00E9 \u2022 ok\r\n");
  EXPECT_EQ(ChatRoom(run)["controls"]["SendMe"].text, "&send");
  const std::vector<JsonValue> windows = run.Of("window");
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back()["name"].text, "ChatRoom");
  EXPECT_EQ(windows.back()["state"].text, "shown");
}

TEST(ChatRoomWindow, TheWholeTextIsLowerCasedWhenALineArrives) {
  const ScenarioRun run = RunScript(
      "5 menu Text30\n"
      "6 in ChatRoom Text1 type NOTE: \n"
      "7 chat amy: Hi\n"
      "10 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(ChatRoom(run)["controls"]["Text1"].text, "note: amy:\thi\r\n");
}

TEST(ChatRoomWindow, EmptiesItsTextEveryMinute) {
  const ScenarioRun run = RunScript(
      "5 menu Text30\n"
      "10 chat amy: before the minute\n"
      "64 chat amy: just before\n"
      "66 chat bob: after the minute\n"
      "70 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(ChatRoom(run)["controls"]["Text1"].text, "bob:\tafter the minute\r\n");
}

TEST(ChatRoomWindow, WhatTheOperatorSendsIsSaidThroughTheChatQueue) {
  const ScenarioRun run = RunScript(
      "5 menu Text30\n"
      "6 in ChatRoom Text2 type Hello ROOM\n"
      "6 in ChatRoom SendMe click\n"
      // Enter in an empty box adds nothing.
      "7 in ChatRoom Text2 key Enter\n"
      "8 in ChatRoom Text2 type Second Line\n"
      "8 in ChatRoom Text2 key Enter\n"
      "9 in ChatRoom Text2 type left unsent\n"
      "20 end\n",
      Subjects(3));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  std::vector<std::string> said = run.ServerSaid();
  ASSERT_GE(said.size(), 3u);
  said.erase(said.begin(), said.begin() + 3);  // the start-up lines
  EXPECT_EQ(said, (std::vector<std::string>{"hello room", "second line"}));
  EXPECT_EQ(ChatRoom(run)["controls"]["Text2"].text, "left unsent");
  // The window sees the server's own lines too, as the room shows them.
  EXPECT_NE(ChatRoom(run)["controls"]["Text1"].text.find("torvinsrv:\t\u2013\u2022\u00B4) hello room\r\n"),
            std::string::npos)
      << ChatRoom(run)["controls"]["Text1"].text;
}

TEST(ChatRoomWindow, ClosingUnticksTheItemAndStopsItsScannerButNotTheServers) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "100 menu Text30\n"
      "101 chat amy: seen\n"
      "102 in ChatRoom close\n"
      "103 chat amy: not seen\n"
      // Requests still reach the server after the window closed.
      "104 chat bob: /TorvinSrv send 2\n"
      "130 menu Text30\n"
      "131 chat amy: seen again\n"
      "140 end\n",
      Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  std::vector<std::string> states;
  for (const JsonValue& e : run.Of("window")) {
    if (e["name"].text == "ChatRoom") states.push_back(e["state"].text);
  }
  EXPECT_EQ(states, (std::vector<std::string>{"shown", "unloaded", "shown"}));
  EXPECT_EQ(run.TimesServerSaid("bob [2] sent!"), 1);
  const std::string text = ChatRoom(run)["controls"]["Text1"].text;
  // Reopened, it shows only what came after: neither the line before the close nor the one after.
  EXPECT_NE(text.find("amy:\tseen again\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("amy:\tseen\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("not seen"), std::string::npos) << text;
  EXPECT_TRUE(run.State()["menu"]["Text30"]["checked"].boolean);

  const ScenarioRun closed = RunScript("5 menu Text30\n6 in ChatRoom close\n7 end\n", Subjects(3));
  EXPECT_FALSE(closed.State()["menu"]["Text30"]["checked"].boolean);
  EXPECT_TRUE(closed.State()["windows"]["ChatRoom"].members.empty());
}

TEST(ChatRoomWindow, ASendDuringTheStartUpLinesOrInsideAForwardIsSaidOnce) {
  const ScenarioRun startUp = RunScript(
      "0.3 menu Text30\n"
      "0.5 in ChatRoom Text2 type Early Bird\n"
      "0.5 in ChatRoom Text2 key Enter\n",
      Subjects(3));
  ASSERT_EQ(startUp.outcome.exitCode, 0) << startUp.outcome.message;
  const std::vector<std::string> said = startUp.ServerSaid();
  ASSERT_EQ(said.size(), 4u);
  EXPECT_EQ(said[0], "torvin' server v2.5 \u00B7 vyre");
  EXPECT_EQ(said[3], "early bird");

  const ScenarioRun forward = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "100 menu Text30\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "120.4 in ChatRoom Text2 type Mid Forward\n"
      "120.4 in ChatRoom SendMe click\n",
      Subjects(12));
  ASSERT_EQ(forward.outcome.exitCode, 0) << forward.outcome.message;
  ASSERT_EQ(forward.StatusAt(120.4), "Status: Sending Mail");
  EXPECT_EQ(forward.TimesServerSaid("mid forward"), 1);
  EXPECT_EQ(forward.TimesServerSaid("bob [2] sent!"), 1);
  int mailsToBob = 0;
  for (const JsonValue& mail : forward.Of("mail"))
    mailsToBob += mail["to"].Strings() == std::vector<std::string>{"bob"};
  EXPECT_EQ(mailsToBob, 1);
}

TEST(ChatRoomWindow, ASendWhileAPauseWaitsForTheRoomIsWaitedForToo) {
  // The pause waits for the room to hear the two lines already queued; the operator's third line
  // joins the queue during that wait and is said before the pause's notice.
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "80 menu Text30\n"
      "90 click Start\n"
      "100 in ChatRoom Text2 type One\n"
      "100 in ChatRoom SendMe click\n"
      "100 in ChatRoom Text2 type Two\n"
      "100 in ChatRoom SendMe click\n"
      "100.1 click PauseEverything\n"
      "100.5 in ChatRoom Text2 type Back In A Moment\n"
      "100.5 in ChatRoom Text2 key Enter\n",
      Subjects(12));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> said = run.ServerSaid();
  const auto at = [&said](const std::string& line) { return std::find(said.begin(), said.end(), line) - said.begin(); };
  ASSERT_EQ(run.TimesServerSaid("torvin' server \u00B7 [paused]"), 1);
  EXPECT_EQ(run.State()["menu"]["Text4"]["checked"].boolean, true) << "the pause completed";
  for (const std::string line : {"one", "two", "back in a moment"}) {
    EXPECT_EQ(run.TimesServerSaid(line), 1) << line;
    EXPECT_LT(at(line), at("torvin' server \u00B7 [paused]")) << line;
  }
}

}  // namespace
}  // namespace torvin::testing
