#include <gtest/gtest.h>

#include <string>

#include "core/util/Text.h"

namespace torvin {
namespace {

struct CasePair {
  const char* lower;
  const char* upper;
};

TEST(Text, FoldsAsciiAndEveryLatinLetterOfWindows1252) {
  const CasePair pairs[] = {
      {"abc xyz 09!", "ABC XYZ 09!"},
      {"\u00e0\u00e1\u00e9\u00ee\u00f1\u00f6\u00f8\u00fe", "\u00c0\u00c1\u00c9\u00ce\u00d1\u00d6\u00d8\u00de"},
      {"\u0161\u0153\u017e\u00ff", "\u0160\u0152\u017d\u0178"},  // š œ ž ÿ
  };
  for (const auto& [lower, upper] : pairs) {
    EXPECT_EQ(ToUpper(lower), upper) << lower;
    EXPECT_EQ(ToLower(upper), lower) << upper;
    EXPECT_TRUE(EqualsNoCase(lower, upper)) << lower;
  }
}

TEST(Text, LeavesNonLettersAndOtherScriptsAlone) {
  // × and ÷ sit among the letters but are not letters; ß has no capital; Greek is outside the code page.
  const std::string unchanged = "\u00d7\u00f7\u00df\u00b5\u03b1\u00b7\u2022";
  EXPECT_EQ(ToUpper(unchanged), unchanged);
  EXPECT_EQ(ToLower(unchanged), unchanged);
}

TEST(Text, BrokenUtf8PassesThroughCaseFoldingUnchanged) {
  const std::string broken =
      "a\xff"
      "b\xc3";
  EXPECT_EQ(ToUpper(broken),
            "A\xff"
            "B\xc3");
  EXPECT_TRUE(EqualsNoCase(broken,
                           "A\xff"
                           "B\xc3"));
  EXPECT_FALSE(EqualsNoCase(broken,
                            "A\xfe"
                            "B\xc3"));
}

TEST(Text, EqualsNoCaseNeedsTheWholeText) {
  EXPECT_FALSE(EqualsNoCase("bob", "bobby"));
  EXPECT_FALSE(EqualsNoCase("bobby", "bob"));
  EXPECT_TRUE(EqualsNoCase("", ""));
}

TEST(Text, LongMostlyAsciiTextsCountAndCutLikeShortOnes) {
  // Long runs of ASCII are stepped over eight bytes at a time; the characters around them count.
  std::string text(37, 'a');
  text += "\u00b7";
  text += std::string(20, 'b');
  text += "\xff";
  text += std::string(9, 'c');
  EXPECT_EQ(CharCount(text), 37u + 1 + 20 + 1 + 9);
  EXPECT_EQ(CharSubstr(text, 36, 3), "a\u00b7b");
  EXPECT_EQ(CharSubstr(text, 58, 2),
            "\xff"
            "c");
  EXPECT_EQ(CharSubstr(text, 0, 68), text);
  EXPECT_EQ(ToUpper(text), std::string(37, 'A') + "\u00b7" + std::string(20, 'B') + "\xff" + std::string(9, 'C'));
  std::size_t at = 37;
  EXPECT_EQ(NextCodePoint(text, at), U'\u00b7');
  EXPECT_EQ(at, 39u);
  at = 59;
  EXPECT_EQ(NextCodePoint(text, at), char32_t{0xDCFF});  // a stray byte, as CodePoints gives it
  EXPECT_EQ(at, 60u);
}

TEST(Text, CountsAndCutsCodePoints) {
  const std::string text = "a\u00b7\u2022\U0001F600z";  // 1-, 2-, 3-, 4-byte characters
  EXPECT_EQ(CharCount(text), 5u);
  EXPECT_EQ(CharSubstr(text, 1, 2), "\u00b7\u2022");
  EXPECT_EQ(CharSubstr(text, 3), "\U0001F600z");
  EXPECT_EQ(CharSubstr(text, 4, 10), "z");
  EXPECT_EQ(CharSubstr(text, 9), "");
  EXPECT_EQ(CharCount("a\xff"
                      "b"),
            3u);  // a stray byte counts as one character
}

TEST(Text, Windows1252MapsEveryByteBothWays) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x41, "A"},      {0x80, "\u20ac"}, {0x82, "\u201a"}, {0x83, "\u0192"}, {0x84, "\u201e"}, {0x85, "\u2026"},
      {0x86, "\u2020"}, {0x87, "\u2021"}, {0x88, "\u02c6"}, {0x89, "\u2030"}, {0x8a, "\u0160"}, {0x8b, "\u2039"},
      {0x8c, "\u0152"}, {0x8e, "\u017d"}, {0x91, "\u2018"}, {0x92, "\u2019"}, {0x93, "\u201c"}, {0x94, "\u201d"},
      {0x95, "\u2022"}, {0x96, "\u2013"}, {0x97, "\u2014"}, {0x98, "\u02dc"}, {0x99, "\u2122"}, {0x9a, "\u0161"},
      {0x9b, "\u203a"}, {0x9c, "\u0153"}, {0x9e, "\u017e"}, {0x9f, "\u0178"}, {0xa0, "\u00a0"}, {0xb4, "\u00b4"},
      {0xb7, "\u00b7"}, {0xff, "\u00ff"},
  };
  for (const auto& [byte, utf8] : cases) {
    const std::string bytes(1, static_cast<char>(byte));
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8) << int(byte);
    EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << int(byte);
  }
  // All 256 bytes survive the trip, the five the code page leaves undefined included.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Text, CharactersWindows1252LacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\u03b1\U0001F600b"), "a??b");
  EXPECT_EQ(Utf8ToCp1252("a\xff"
                         "b"),
            "a?b");
  // The default decoration, as the settings file stores it.
  EXPECT_EQ(Utf8ToCp1252("\u2013\u2022\u00b4)"), "\x96\x95\xb4)");
}

}  // namespace
}  // namespace torvin
