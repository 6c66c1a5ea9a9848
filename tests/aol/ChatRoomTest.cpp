/*
 * Drives the room side of the automation against the simulated client: what is typed for a queued
 * line, when the queue gives that line up, how long a send takes, and who counts as a member. The
 * sending tests fill state.chatQueue, call SayFirstChatLine and then read the recorded kSetText
 * messages and the queue. The member tests go the other way: they change the client's room and
 * read it back through aol.room.
 */
#include "aol/AutomationTest.h"
#include "core/control/ChatLines.h"
#include "core/winsys/Messages.h"

namespace torvin::testing {
namespace {

using ChatRoomTest = AutomationTest;

TEST_F(ChatRoomTest, LineIsDecoratedLowerCasedAndLeavesTheQueueOnceSent) {
  struct Case {
    const char* ascii;
    const char* line;
    const char* typed;
  };
  // The typed text is the font tags, then Ascii, one space and the line in lower case. With an
  // empty Ascii the space stays, so the second text goes on with " torvin'" right after the tags.
  const Case cases[] = {
      {"\u2013\u2022\u00B4)", "Bob [5] Enjoy THE Mail",
       "<font face=\"Tahoma\"></b>\u2013\u2022\u00B4) bob [5] enjoy the mail"},
      {"", "Torvin' Server \u00B7 [Online]", "<font face=\"Tahoma\"></b> torvin' server \u00B7 [online]"},
  };
  StartClient();
  for (const Case& c : cases) {
    // Dropping the records of the pass before lets the count of two below cover this send alone:
    // one empty text, then the line.
    tree.ClearRecords();
    state.Ascii = c.ascii;
    state.chatQueue.Append(c.line);
    state.chatQueue.Append("next");
    SayFirstChatLine(state, aol.room, loop);
    const auto typed = SentTo("RICHCNTL", msg::kSetText);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].message.text, "");
    EXPECT_EQ(typed[1].message.text, c.typed);
    ASSERT_EQ(state.chatQueue.Count(), 1);
    EXPECT_EQ(state.chatQueue.First(), "next");
    // "next" has to go, or the following pass would say it instead of its own line.
    state.chatQueue.RemoveFirst();
  }
  RunFor(2);
  const auto lines = Events(Kind::RoomLine);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].who, client->screenName());
  EXPECT_EQ(lines.back().text, " torvin' server \u00B7 [online]");
}

TEST_F(ChatRoomTest, WithoutARoomNothingIsTypedAndTheLineStays) {
  // An empty room name followed by SignOn gives a client that is online but in no room, so the
  // missing room is what holds the line back.
  StartClient("");
  client->SignOn();
  state.chatQueue.Append("hello");
  SayFirstChatLine(state, aol.room, loop);
  EXPECT_TRUE(SentTo("RICHCNTL", msg::kSetText).empty());
  EXPECT_EQ(state.chatQueue.Count(), 1);
}

TEST_F(ChatRoomTest, FastSpeedPausesAfterTheLine) {
  StartClient();
  for (int speed : {0, 1}) {
    state.Speed = static_cast<std::int16_t>(speed);
    state.chatQueue.Append("x");
    // Start on a whole second so the rounding of the pause's start does not blur the difference.
    loop.WaitUntil((loop.Now() / kMicrosPerSecond + 1) * kMicrosPerSecond);
    const Micros before = loop.Now();
    SayFirstChatLine(state, aol.room, loop);
    const Micros took = loop.Now() - before;
    if (speed == 0)
      EXPECT_GE(took, Millis(100));
    else
      EXPECT_LT(took, Millis(50));
  }
}

TEST_F(ChatRoomTest, MembersAreReadFromTheClientsMemory) {
  StartClient();
  client->Join("bob");
  client->Join("SixteenCharsName");  // 16 characters: no NUL follows in the record
  client->Join("Ann Lee");
  // The server's own name is left out.
  EXPECT_EQ(aol.room.RoomMembers(), (std::vector<std::string>{"bob", "SixteenCharsName", "Ann Lee"}));
}

TEST_F(ChatRoomTest, NoRoomHasNoMembers) {
  StartClient("");
  client->SignOn();
  EXPECT_TRUE(aol.room.RoomMembers().empty());
}

}  // namespace
}  // namespace torvin::testing
