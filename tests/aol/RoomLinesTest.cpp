/*
 * Checks how the room's text becomes new chat lines. Split cuts the text at its line ends, Update
 * compares a reading with what was seen before and returns what was added, and SplitChatLine parts
 * a line into name and text. Reset sets the lines already seen without reporting them, so it comes
 * before the first Update where a test needs a starting point.
 */
#include <gtest/gtest.h>

#include "core/aol/RoomLines.h"

namespace torvin {
namespace {

using Lines = std::vector<std::string>;

// A line end closes a line and does not open another, so "a\r\n" is one line. The pair "\r\n"
// counts once, while two pairs in a row keep the empty line between them.
TEST(RoomLinesSplit, EveryLineEndOnce) {
  EXPECT_EQ(RoomLines::Split(""), Lines{});
  EXPECT_EQ(RoomLines::Split("a:\tx"), Lines{"a:\tx"});
  EXPECT_EQ(RoomLines::Split("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(RoomLines::Split("a\r\n"), Lines{"a"});
  EXPECT_EQ(RoomLines::Split("a\r\n\r\nb"), (Lines{"a", "", "b"}));
}

// `seen` goes to Reset, `now` to Update, and `added` is what Update must return. `name` becomes
// part of the test's name, so it must be unique and hold no spaces or punctuation.
struct UpdateCase {
  const char* name;
  Lines seen;
  Lines now;
  Lines added;
};

class RoomLinesUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(RoomLinesUpdate, ReportsOnlyTheNewLines) {
  const UpdateCase& c = GetParam();
  RoomLines lines;
  lines.Reset(c.seen);
  EXPECT_EQ(lines.Update(c.now), c.added);
}

// What is new is what follows the longest tail of `seen` that opens `now`. For a, b, a followed by
// b, a, b that tail is b, a, so only the last b is new; matching the single a would not fit the
// start.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomLinesUpdate,
    ::testing::Values(UpdateCase{"Appended", {"a", "b"}, {"a", "b", "c", "d"}, {"c", "d"}},
                      UpdateCase{"Unchanged", {"a", "b"}, {"a", "b"}, {}},
                      UpdateCase{"DroppedFromTopOnly", {"a", "b", "c"}, {"b", "c"}, {}},
                      UpdateCase{"DroppedAndAppended", {"a", "b", "c"}, {"c", "d", "e"}, {"d", "e"}},
                      UpdateCase{"AllReplaced", {"a", "b"}, {"x", "y"}, {"x", "y"}},
                      UpdateCase{"FirstReading", {}, {"a"}, {"a"}},
                      UpdateCase{"RepeatedLineSaidAgain", {"x", "x"}, {"x", "x", "x"}, {"x"}},
                      UpdateCase{"RepeatedPatternDroppedAndSaid", {"a", "b", "a"}, {"b", "a", "b"}, {"b"}},
                      UpdateCase{"Emptied", {"a"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A client that does not answer reads as an empty room; once it answers again, the lines said
// before its silence are not new.
TEST(RoomLinesUpdate, AnEmptyReadingInBetweenReportsNothingAgain) {
  RoomLines lines;
  lines.Reset({"a:\t1", "b:\t2"});
  EXPECT_EQ(lines.Update({}), Lines{});
  // The empty reading must not wipe out what was seen, or a and b would be reported a second time
  // along with c.
  EXPECT_EQ(lines.Update({"a:\t1", "b:\t2", "c:\t3"}), Lines{"c:\t3"});
}

TEST(RoomLinesUpdate, FollowsASlidingWindowOverManyReadings) {
  RoomLines lines;
  Lines window;
  Lines reported;
  for (int i = 0; i < 50; ++i) {
    window.push_back("n:\t" + std::to_string(i));
    if (window.size() > 5) window.erase(window.begin());
    // At i = 6 the window holds 2 to 6 and the last reading ended at 3, so 2 and 3 overlap and 4,
    // 5 and 6 are new.
    if (i % 3 == 0) {
      for (auto& line : lines.Update(window)) reported.push_back(line);
    }
  }
  for (auto& line : lines.Update(window)) reported.push_back(line);
  // Readings every third line with five lines kept lose nothing and repeat nothing.
  ASSERT_EQ(reported.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(reported[static_cast<size_t>(i)], "n:\t" + std::to_string(i));
}

// The first colon and tab part the name from the text, and later ones stay in the text. An empty
// text is accepted, an empty name is not.
TEST(SplitChatLine, NameColonTabText) {
  std::string name, text;
  ASSERT_TRUE(SplitChatLine("Bob Smith:\t/srv send 5", name, text));
  EXPECT_EQ(name, "Bob Smith");
  EXPECT_EQ(text, "/srv send 5");
  ASSERT_TRUE(SplitChatLine("bob:\ta:\tb", name, text));
  EXPECT_EQ(text, "a:\tb");
  ASSERT_TRUE(SplitChatLine("bob:\t", name, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(SplitChatLine("*** bob has entered the room", name, text));
  EXPECT_FALSE(SplitChatLine(":\tno name", name, text));
}

}  // namespace
}  // namespace torvin
