#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvin {

// Text is UTF-8 inside the program. Letter case is folded for ASCII and the Latin-1 letters
// (the letters Windows-1252 holds), as the platform's ANSI case functions do. Character
// positions and lengths count code points, not bytes.

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Number of code points.
std::size_t CharCount(std::string_view text);
// The code points from `start` (0-based) on, at most `count` of them (all when npos).
std::string CharSubstr(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

// The code points of `text`. A byte that does not begin well-formed UTF-8 becomes U+DC00 plus
// the byte, so that distinct bytes stay distinct.
std::u32string CodePoints(std::string_view text);
// The code point at byte `at` (below text.size()) as CodePoints gives it; `at` moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
// One code point upper-cased as ToUpper does it.
char32_t UpperCodePoint(char32_t cp);

// The length in bytes of the well-formed UTF-8 sequence starting at byte `at`; 0 when the bytes
// there are not one (or `at` is past the end).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Windows-1252 bytes to UTF-8 and back. Characters Windows-1252 lacks become '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace torvin
