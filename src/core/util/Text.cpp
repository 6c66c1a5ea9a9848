#include "core/util/Text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace torvin {

namespace {

// One decoded unit of UTF-8: a code point and the bytes it took. A byte that does not start a
// well-formed sequence is a unit of its own, so that any text has a definite length and slicing
// never loses bytes.
struct Unit {
  char32_t cp;
  std::size_t size;
  bool valid;
};

Unit Decode(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t size = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return {0xFFFD, 1, false};
  }
  if (pos + size > text.size()) return {0xFFFD, 1, false};
  for (std::size_t i = 1; i < size; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1, false};
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1, false};
  return {cp, size, true};
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80-0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same number, as Windows converts them, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t Upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  switch (cp) {
    case 0xFF:
      return 0x178;  // ÿ -> Ÿ
    case 0x161:
      return 0x160;  // š -> Š
    case 0x153:
      return 0x152;  // œ -> Œ
    case 0x17E:
      return 0x17D;  // ž -> Ž
    default:
      return cp;
  }
}

char32_t Lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  switch (cp) {
    case 0x178:
      return 0xFF;
    case 0x160:
      return 0x161;
    case 0x152:
      return 0x153;
    case 0x17D:
      return 0x17E;
    default:
      return cp;
  }
}

constexpr bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

// The number of ASCII bytes from `pos` on, counted in steps of eight and stopping at most `limit`
// bytes on (a little before the first byte that is not ASCII): long texts are mostly ASCII.
std::size_t AsciiRun(std::string_view text, std::size_t pos, std::size_t limit) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t run = 0;
  while (run + 8 <= limit && pos + run + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos + run, 8);
    if (word & kHighBits) break;
    run += 8;
  }
  return run;
}

// The text with `map` applied to every letter. A letter and its other case take the same number
// of bytes, so the text is copied once and its letters are rewritten where they stand.
template <typename AsciiMap, typename Map>
std::string MapLetters(std::string_view text, AsciiMap asciiMap, Map map) {
  std::string out(text);
  std::string encoded;
  std::size_t at = 0;  // where text[pos] stands in out
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsAscii(text[pos])) {
      out[at++] = asciiMap(text[pos++]);
      continue;
    }
    const Unit unit = Decode(text, pos);
    if (unit.valid) {
      encoded.clear();
      Encode(map(unit.cp), encoded);
      out.replace(at, unit.size, encoded);
      at += encoded.size();
    } else {
      ++at;
    }
    pos += unit.size;
  }
  return out;
}

// Byte offset of code point `index`, or text.size() when the text is shorter.
std::size_t OffsetOf(std::string_view text, std::size_t index) {
  // No code point is shorter than a byte: an index at or past the byte count is the end.
  if (index >= text.size()) return text.size();
  std::size_t pos = 0;
  while (index > 0 && pos < text.size()) {
    const std::size_t run = AsciiRun(text, pos, index);
    pos += run;
    index -= run;
    if (index == 0 || pos >= text.size()) break;
    pos += IsAscii(text[pos]) ? 1 : Decode(text, pos).size;
    --index;
  }
  return pos;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const Unit unit = Decode(text, at);
  return unit.valid ? unit.size : 0;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string ToUpper(std::string_view text) {
  return MapLetters(
      text, [](char c) { return AsciiUpper(c); }, [](char32_t cp) { return Upper(cp); });
}

std::string ToLower(std::string_view text) {
  return MapLetters(
      text, [](char c) { return AsciiLower(c); }, [](char32_t cp) { return Lower(cp); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // A letter and its other case take the same number of bytes in UTF-8 (ASCII with ASCII, the
  // folded Latin letters all two bytes), so texts of different lengths never match.
  if (a.size() != b.size()) return false;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsAscii(a[i]) && IsAscii(b[j])) {
      if (AsciiLower(a[i]) != AsciiLower(b[j])) return false;
      ++i, ++j;
      continue;
    }
    const Unit x = Decode(a, i);
    const Unit y = Decode(b, j);
    if (x.valid != y.valid) return false;
    if (x.valid ? Lower(x.cp) != Lower(y.cp) : a[i] != b[j]) return false;
    i += x.size;
    j += y.size;
  }
  return i == a.size() && j == b.size();
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    const std::size_t run = AsciiRun(text, pos, text.size());
    if (run > 0) {
      pos += run;
      count += run - 1;
      continue;
    }
    pos += IsAscii(text[pos]) ? 1 : Decode(text, pos).size;
  }
  return count;
}

std::string CharSubstr(std::string_view text, std::size_t start, std::size_t count) {
  const std::size_t from = OffsetOf(text, start);
  if (count == std::string::npos) return std::string(text.substr(from));
  const std::string_view rest = text.substr(from);
  return std::string(rest.substr(0, OffsetOf(rest, count)));
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  if (IsAscii(text[at])) return static_cast<char32_t>(text[at++]);
  const Unit unit = Decode(text, at);
  const char32_t cp = unit.valid ? unit.cp : 0xDC00 + static_cast<unsigned char>(text[at]);
  at += unit.size;
  return cp;
}

char32_t UpperCodePoint(char32_t cp) { return Upper(cp); }

std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsAscii(text[pos])) {
      out += static_cast<char32_t>(text[pos++]);
      continue;
    }
    const Unit unit = Decode(text, pos);
    out += unit.valid ? unit.cp : 0xDC00 + static_cast<unsigned char>(text[pos]);
    pos += unit.size;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xA0) {
      Encode(kCp1252High[b - 0x80], out);
    } else {
      Encode(b, out);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Unit unit = Decode(text, pos);
    pos += unit.size;
    const char32_t cp = unit.cp;
    if (!unit.valid) {
      out += '?';
    } else if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
    } else {
      char mapped = '?';
      for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) mapped = static_cast<char>(0x80 + i);
      }
      out += mapped;
    }
  }
  return out;
}

}  // namespace torvin
