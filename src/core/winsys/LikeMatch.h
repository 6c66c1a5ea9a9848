#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// The pattern test used by the window finders: `*` any run (also none), `?` any one character,
// `#` any one digit, `[list]` one character of the list, `[!list]` one not in it (ranges a-z
// allowed); every other character matches itself. Case-sensitive: callers upper-case both sides.
bool LikeMatch(std::string_view text, std::string_view pattern);

// A pattern read once, for testing many texts against it (a finder walking a window's children).
class LikePattern {
 public:
  explicit LikePattern(std::string pattern);

  // The pattern followed by `*`, as LikePattern(pattern + "*") would read it.
  void AppendRun();

  // LikeMatch(text, pattern).
  bool Matches(std::string_view text) const;
  // Two patterns read alike match the same texts.
  bool operator==(const LikePattern&) const = default;
  // LikeMatch(ToUpper(text), pattern), without making the upper-cased copy. A finder tests many
  // texts, most of which differ from a plain pattern in their first character: those are refused
  // here, without a call.
  bool MatchesUpperCased(std::string_view text) const {
    if (literal_ && !text_.empty() && !text.empty() && FirstAsciiDiffers(text.front(), text_.front())) return false;
    return MatchesUpperCasedWhole(text);
  }

 private:
  // Both bytes are ASCII characters, and `mine`, upper-cased, is not `wanted`.
  static bool FirstAsciiDiffers(char mine, char wanted) {
    const auto m = static_cast<unsigned char>(mine);
    const auto w = static_cast<unsigned char>(wanted);
    if (m >= 0x80 || w >= 0x80) return false;
    return (m >= 'a' && m <= 'z' ? m - 0x20 : m) != w;
  }
  bool MatchesUpperCasedWhole(std::string_view text) const;

  // One element of a pattern. Every kind but kAnyRun matches exactly one character.
  struct Token {
    enum Kind { kAnyRun, kAnyOne, kDigit, kList, kLiteral };
    Kind kind;
    char32_t literal = 0;
    bool negated = false;
    std::size_t ranges = 0;    // kList: where its ranges begin in ranges_
    std::size_t rangeEnd = 0;  // and end
    bool operator==(const Token&) const = default;
  };

  bool Matches(const Token& token, char32_t c) const;
  template <typename Next>
  bool Match(std::string_view text, Next next) const;
  template <bool kUpperCased>
  bool MatchLiteral(std::string_view text) const;

  // Most patterns are plain text, perhaps with one `*` at the end (a finder's title): those are
  // kept as the text, and matched by comparing characters.
  bool literal_ = false;
  bool trailingRun_ = false;
  std::string text_;
  // Any other pattern, as tokens.
  std::vector<Token> tokens_;
  std::u32string ranges_;  // the lists' ranges, pairs of low and high
};

}  // namespace torvin
