#include <gtest/gtest.h>

#include "core/util/Text.h"
#include "core/winsys/LikeMatch.h"

namespace torvin {
namespace {

TEST(LikeMatch, PatternTable) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"WELCOME, BOB!", "WELCOME, *", true},
      {"WELCOME, ", "WELCOME, *", true},  // * also matches nothing
      {"WELCOME", "WELCOME, *", false},
      {"WELCOME, BOB!", "WELCOME, ", false},  // no wildcard: the whole text
      {"Welcome", "WELCOME", false},          // case-sensitive: callers upper-case both sides
      {"AB", "A?", true},
      {"A", "A?", false},
      {"R2D2", "R#D#", true},
      {"RXD2", "R#D#", false},
      {"B", "[A-C]", true},
      {"D", "[A-C]", false},
      {"D", "[!A-C]", true},
      {"B", "[!A-C]", false},
      {"-", "[A-]", true},  // a dash at the end of a list stands for itself
      {"X", "[XYZ]", true},
      {"[", "[", true},      // an unclosed bracket stands for itself
      {"AB", "A[]B", true},  // an empty list matches no character
      {"MAIL FROM BOB", "*FROM*", true},
      {"AAAB", "*AB", true},
      {"ABAB", "*AB*AB", true},
      {"ABA", "*AB*AB", false},
      {"", "*", true},
      {"", "", true},
      {"X", "", false},
      {"\u00c9T\u00c9", "?T?", true},  // one pattern character is one character, not one byte
  };
  for (const auto& [text, pattern, matches] : cases) {
    EXPECT_EQ(LikeMatch(text, pattern), matches) << '"' << text << "\" like \"" << pattern << '"';
  }
}

TEST(LikeMatch, APatternReadOnceMatchesAsLikeMatchOfTheUpperCasedText) {
  // The finders test many captions against one pattern without upper-casing copies of them;
  // the answers must be those of LikeMatch on ToUpper(caption), stray bytes included.
  // Long ones are compared eight bytes at a time: letters beside the ends of a to z and A to Z,
  // and a character that is not ASCII past the first eight bytes.
  const char* const texts[] = {"Welcome, Bob!",
                               "welcome, ",
                               "Mail 7",
                               "\u00e9t\u00e9 \u00ff",
                               "a\xff"
                               "b\xc3",
                               "\xe0\xa0"
                               "A",
                               "caf\u00e9",
                               "",
                               "x[y]z",
                               "Welcome, TorvinSrv!",
                               "incoming/saved mail\u00e9",
                               "@`{~ab@`{~yzAZ",
                               "Welcome,\u0131t",
                               "welcome, torvinsrv"};
  const char* const patterns[] = {"WELCOME, *",
                                  "MAIL #",
                                  "?T? \u0178",
                                  "A\xff"
                                  "B\xc3",
                                  "A?B*",
                                  "\xe0\xa0"
                                  "A",
                                  "CAF[\u00c9E]",
                                  "*",
                                  "",
                                  "X[[]Y]Z",
                                  "[!A-Z]*",
                                  "WEL[",
                                  "WELCOME",
                                  "WELCOME, TORVINSRV!",
                                  "INCOMING/SAVED MAIL",
                                  "@`{~AB@`{~YZAZ",
                                  "@`{~ab@`{~yzAZ",
                                  "@@{~AB@`{~YZAZ",
                                  "WELCOME,IT",
                                  "WELCOME, TORVINSRV"};
  for (const char* pattern : patterns) {
    LikePattern compiled(pattern);
    for (const char* text : texts) {
      EXPECT_EQ(compiled.MatchesUpperCased(text), LikeMatch(ToUpper(text), pattern)) << text << " / " << pattern;
      EXPECT_EQ(compiled.Matches(text), LikeMatch(text, pattern)) << text << " / " << pattern;
    }
    // Then as the prefix pattern the finders make of a title.
    compiled.AppendRun();
    const std::string prefix = std::string(pattern) + "*";
    for (const char* text : texts) {
      EXPECT_EQ(compiled.MatchesUpperCased(text), LikeMatch(ToUpper(text), prefix)) << text << " / " << prefix;
    }
  }
}

TEST(LikeMatch, ManyStarsStayFast) {
  const std::string text(5000, 'A');
  EXPECT_FALSE(LikeMatch(text, "*A*A*A*A*A*A*A*A*B"));
}

}  // namespace
}  // namespace torvin
