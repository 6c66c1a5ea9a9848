#include <string>
#include <vector>

#include "util/Text.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {

// One element of a pattern. Every kind but kAnyRun matches exactly one character.
struct Token {
  enum Kind { kAnyRun, kAnyOne, kDigit, kList, kLiteral };
  explicit Token(Kind k) : kind(k) {}

  Kind kind;
  char32_t literal = 0;
  bool negated = false;
  std::u32string ranges;  // pairs: low, high

  bool Matches(char32_t c) const {
    switch (kind) {
      case kAnyOne: return true;
      case kDigit: return c >= U'0' && c <= U'9';
      case kLiteral: return c == literal;
      case kList: {
        bool inList = false;
        for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
          if (c >= ranges[i] && c <= ranges[i + 1]) inList = true;
        }
        return inList != negated;
      }
      case kAnyRun: break;
    }
    return false;
  }
};

// A `[` without its `]` stands for itself. An empty list `[]` matches no character at all (it
// is skipped), as the platform's pattern operator treats it.
std::vector<Token> Parse(const std::u32string& pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    if (c == U'*') {
      if (tokens.empty() || tokens.back().kind != Token::kAnyRun) tokens.emplace_back(Token::kAnyRun);
    } else if (c == U'?') {
      tokens.emplace_back(Token::kAnyOne);
    } else if (c == U'#') {
      tokens.emplace_back(Token::kDigit);
    } else if (c == U'[' && pattern.find(U']', i + 1) != std::u32string::npos) {
      const std::size_t close = pattern.find(U']', i + 1);
      std::size_t j = i + 1;
      if (j == close) {
        i = close;
        continue;
      }
      Token list(Token::kList);
      if (pattern[j] == U'!') {
        list.negated = true;
        ++j;
      }
      for (; j < close; ++j) {
        if (j + 2 < close && pattern[j + 1] == U'-') {
          list.ranges += pattern[j];
          list.ranges += pattern[j + 2];
          j += 2;
        } else {
          list.ranges += pattern[j];
          list.ranges += pattern[j];
        }
      }
      tokens.push_back(std::move(list));
      i = close;
    } else {
      Token literal(Token::kLiteral);
      literal.literal = c;
      tokens.push_back(literal);
    }
  }
  return tokens;
}

}  // namespace

bool LikeMatch(std::string_view text, std::string_view pattern) {
  const std::u32string chars = CodePoints(text);
  const std::vector<Token> tokens = Parse(CodePoints(pattern));
  // Greedy matching with a return to the last `*`: linear in practice, never exponential.
  std::size_t t = 0, p = 0;
  std::size_t starToken = std::string::npos, starText = 0;
  while (t < chars.size()) {
    if (p < tokens.size() && tokens[p].kind == Token::kAnyRun) {
      starToken = p++;
      starText = t;
    } else if (p < tokens.size() && tokens[p].Matches(chars[t])) {
      ++p;
      ++t;
    } else if (starToken != std::string::npos) {
      p = starToken + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == Token::kAnyRun) ++p;
  return p == tokens.size();
}

}  // namespace torvin
