/*
 * Checks that a RoomScanner passes on each line said while it is scanning, once and in order.
 * Lines go from client->Say into the room's text, the scanner picks them up while RunFor moves the
 * clock, and its ChatLine callback adds name and text to a `Heard` list. Nothing can be expected
 * in that list until the clock has run after a line was said.
 */
#include "aol/AutomationTest.h"
#include "core/aol/RoomScanner.h"

namespace torvin::testing {
namespace {

using Heard = std::vector<std::pair<std::string, std::string>>;

class RoomScannerTest : public AutomationTest {
 protected:
  // A scanner whose lines go to `heard`.
  std::unique_ptr<RoomScanner> Scanner(Heard& heard) {
    auto scanner = std::make_unique<RoomScanner>(tree, loop);
    // The callback holds a reference to `heard`, so the list must be declared before the scanner
    // and outlive it.
    scanner->ChatLine = [&heard](const std::string& name, const std::string& text) { heard.emplace_back(name, text); };
    return scanner;
  }
};

TEST_F(RoomScannerTest, EachNewLineOnceInOrder) {
  StartClient();
  // Said before ScanOn, so it counts as already seen and must be missing from the result.
  client->Say("bob", "old line");
  Heard heard;
  auto scanner = Scanner(heard);
  scanner->ScanOn();
  client->Say("bob", "hello");
  client->Say("Ann Lee", "/srv send 5");
  client->Say("bob", "hello");
  RunFor(1);
  client->Say("carl", "/srv find mp3");
  RunFor(1);
  EXPECT_EQ(heard, (Heard{{"bob", "hello"}, {"Ann Lee", "/srv send 5"}, {"bob", "hello"}, {"carl", "/srv find mp3"}}));
}

TEST_F(RoomScannerTest, LinesSaidWhileOffAreNeverReported) {
  StartClient();
  Heard heard;
  auto scanner = Scanner(heard);
  scanner->ScanOn();
  client->Say("bob", "one");
  RunFor(1);
  scanner->ScanOff();
  EXPECT_FALSE(scanner->Scanning());
  client->Say("bob", "two");
  RunFor(1);
  // "two" is still in the room's text at this point; switching on again must take it as seen, not
  // as new.
  scanner->ScanOn();
  client->Say("bob", "three");
  RunFor(1);
  EXPECT_EQ(heard, (Heard{{"bob", "one"}, {"bob", "three"}}));
}

TEST_F(RoomScannerTest, FollowsTheRoomWhileOldLinesDropFromTheTop) {
  options.roomTextMaxLines = 5;
  StartClient();
  for (int i = 0; i < 10; ++i) client->Say("early", std::to_string(i));
  Heard heard;
  auto scanner = Scanner(heard);
  scanner->ScanOn();
  const Micros start = loop.Now();
  for (int i = 0; i < 60; ++i) {
    // Bursts of three lines at once, one burst between two readings: the room keeps only five.
    client->At(start + Millis(300) * (i / 3) + Millis(i % 3),
               [this, i] { client->Say("bob", "line " + std::to_string(i)); });
  }
  RunFor(10);
  ASSERT_EQ(heard.size(), 60u);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(heard[static_cast<size_t>(i)].second, "line " + std::to_string(i));
}

TEST_F(RoomScannerTest, TwoScannersRunIndependently) {
  StartClient();
  Heard first, second;
  auto a = Scanner(first);
  auto b = Scanner(second);
  a->ScanOn();
  client->Say("bob", "to a");
  RunFor(1);
  // The second scanner starts after "to a" was said, so each scanner must keep its own record of
  // what it has seen.
  b->ScanOn();
  client->Say("bob", "to both");
  RunFor(1);
  a->ScanOff();
  client->Say("bob", "to b");
  RunFor(1);
  EXPECT_EQ(first, (Heard{{"bob", "to a"}, {"bob", "to both"}}));
  EXPECT_EQ(second, (Heard{{"bob", "to both"}, {"bob", "to b"}}));
}

TEST_F(RoomScannerTest, ServersOwnLinesAreReportedLikeOthers) {
  StartClient();
  Heard heard;
  auto scanner = Scanner(heard);
  scanner->ScanOn();
  state.Ascii = "";
  state.chatQueue.Append("Hello Room");
  aol.room.ChatSend("Hello Room");
  RunFor(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, client->screenName());
  // The leading space is the one put between the empty Ascii and the line, and the capitals are
  // lost in sending.
  EXPECT_EQ(heard[0].second, " hello room");
}

TEST_F(RoomScannerTest, RoomGoneAndBackReportsOnlyTheNewRoomsLines) {
  StartClient();
  Heard heard;
  auto scanner = Scanner(heard);
  scanner->ScanOn();
  client->Say("bob", "before");
  RunFor(1);
  client->SignOff();
  RunFor(1);
  client->EnterRoom("vyre");
  // Said with no RunFor after entering, so the new room's first reading already holds this line
  // and must report it rather than take it as old.
  client->Say("bob", "after");
  RunFor(1);
  EXPECT_EQ(heard, (Heard{{"bob", "before"}, {"bob", "after"}}));
}

}  // namespace
}  // namespace torvin::testing
