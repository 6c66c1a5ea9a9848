#include "core/winsys/LikeMatch.h"

#include <cstdint>
#include <cstring>

#include "core/util/Text.h"

namespace torvin {

namespace {
bool IsSpecial(char c) { return c == '*' || c == '?' || c == '#' || c == '['; }
bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }
char AsciiUpperByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t Bytes(std::uint8_t b) { return 0x0101010101010101ULL * b; }
// Eight ASCII bytes with a to z upper-cased: a byte's high bit, added to, tells whether it is at
// least 'a' and whether it is past 'z'; a letter between gets 0x20 taken off.
std::uint64_t AsciiUpperBytes(std::uint64_t bytes) {
  const std::uint64_t atLeastA = bytes + Bytes(0x80 - 'a');
  const std::uint64_t pastZ = bytes + Bytes(0x80 - 'z' - 1);
  const std::uint64_t lower = (atLeastA & ~pastZ) & kHighBits;
  return bytes - (lower >> 2);
}
}  // namespace

bool LikePattern::Matches(const Token& token, char32_t c) const {
  switch (token.kind) {
    case Token::kAnyOne:
      return true;
    case Token::kDigit:
      return c >= U'0' && c <= U'9';
    case Token::kLiteral:
      return c == token.literal;
    case Token::kList: {
      bool inList = false;
      for (std::size_t i = token.ranges; i + 1 < token.rangeEnd; i += 2) {
        if (c >= ranges_[i] && c <= ranges_[i + 1]) inList = true;
      }
      return inList != token.negated;
    }
    case Token::kAnyRun:
      break;
  }
  return false;
}

// A `[` without its `]` stands for itself. An empty list `[]` matches no character at all (it
// is skipped), as the platform's pattern operator treats it. The pattern is read from its UTF-8
// bytes; `]` is a single byte that no longer character contains.
LikePattern::LikePattern(std::string pattern) {
  std::size_t special = 0;
  while (special < pattern.size() && !IsSpecial(pattern[special])) ++special;
  if (special == pattern.size() || (special + 1 == pattern.size() && pattern[special] == '*')) {
    literal_ = true;
    trailingRun_ = special < pattern.size();
    text_ = std::move(pattern);
    text_.resize(special);
    return;
  }
  tokens_.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size();) {
    const char32_t c = NextCodePoint(pattern, at);
    const std::size_t close = c == U'[' ? pattern.find(']', at) : std::string_view::npos;
    if (c == U'*') {
      if (tokens_.empty() || tokens_.back().kind != Token::kAnyRun) tokens_.push_back(Token{Token::kAnyRun});
    } else if (c == U'?') {
      tokens_.push_back(Token{Token::kAnyOne});
    } else if (c == U'#') {
      tokens_.push_back(Token{Token::kDigit});
    } else if (close != std::string_view::npos) {
      if (at == close) {
        at = close + 1;
        continue;
      }
      Token list{Token::kList};
      std::u32string members;
      for (std::size_t j = at; j < close;) members += NextCodePoint(pattern, j);
      std::size_t j = 0;
      if (members[j] == U'!') {
        list.negated = true;
        ++j;
      }
      list.ranges = ranges_.size();
      for (; j < members.size(); ++j) {
        if (j + 2 < members.size() && members[j + 1] == U'-') {
          ranges_ += members[j];
          ranges_ += members[j + 2];
          j += 2;
        } else {
          ranges_ += members[j];
          ranges_ += members[j];
        }
      }
      list.rangeEnd = ranges_.size();
      tokens_.push_back(list);
      at = close + 1;
    } else {
      Token literal{Token::kLiteral};
      literal.literal = c;
      tokens_.push_back(literal);
    }
  }
}

void LikePattern::AppendRun() {
  if (literal_) {
    trailingRun_ = true;
  } else if (tokens_.empty() || tokens_.back().kind != Token::kAnyRun) {
    tokens_.push_back(Token{Token::kAnyRun});
  }
}

// Greedy matching with a return to the last `*`: linear in practice, never exponential. The text
// is read a code point at a time through `next`, from byte positions, so nothing is copied.
template <typename Next>
bool LikePattern::Match(std::string_view text, Next next) const {
  std::size_t t = 0, p = 0;
  std::size_t starToken = std::string::npos, starText = 0;
  while (t < text.size()) {
    if (p < tokens_.size() && tokens_[p].kind == Token::kAnyRun) {
      starToken = p++;
      starText = t;
      continue;
    }
    std::size_t after = t;
    if (p < tokens_.size() && Matches(tokens_[p], next(text, after))) {
      ++p;
      t = after;
    } else if (starToken != std::string::npos) {
      p = starToken + 1;
      next(text, starText);
      t = starText;
    } else {
      return false;
    }
  }
  while (p < tokens_.size() && tokens_[p].kind == Token::kAnyRun) ++p;
  return p == tokens_.size();
}

// The text's characters against the pattern's, one for one; with the trailing `*`, the text may
// go on. Two ASCII characters are compared as they stand (a window's caption mostly is ASCII).
template <bool kUpperCased>
bool LikePattern::MatchLiteral(std::string_view text) const {
  std::size_t t = 0;
  std::size_t p = 0;
  // Eight ASCII characters at a time while both sides have them (a caption's common beginning).
  for (; p + 8 <= text_.size() && t + 8 <= text.size(); p += 8, t += 8) {
    std::uint64_t mine = 0, wanted = 0;
    std::memcpy(&mine, text.data() + t, 8);
    std::memcpy(&wanted, text_.data() + p, 8);
    if (((mine | wanted) & kHighBits) != 0) break;
    if ((kUpperCased ? AsciiUpperBytes(mine) : mine) != wanted) return false;
  }
  while (p < text_.size()) {
    if (t >= text.size()) return false;
    const char mine = text[t];
    const char wanted = text_[p];
    if (IsAsciiByte(mine) && IsAsciiByte(wanted)) {
      if ((kUpperCased ? AsciiUpperByte(mine) : mine) != wanted) return false;
      ++t, ++p;
      continue;
    }
    const char32_t c = NextCodePoint(text, t);
    if ((kUpperCased ? UpperCodePoint(c) : c) != NextCodePoint(text_, p)) return false;
  }
  return trailingRun_ || t == text.size();
}

bool LikePattern::Matches(std::string_view text) const {
  return literal_ ? MatchLiteral<false>(text) : Match(text, NextCodePoint);
}

bool LikePattern::MatchesUpperCasedWhole(std::string_view text) const {
  const auto upper = [](std::string_view t, std::size_t& at) { return UpperCodePoint(NextCodePoint(t, at)); };
  return literal_ ? MatchLiteral<true>(text) : Match(text, upper);
}

bool LikeMatch(std::string_view text, std::string_view pattern) {
  return LikePattern(std::string(pattern)).Matches(text);
}

}  // namespace torvin
