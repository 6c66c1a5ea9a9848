#include "core/util/Numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace torvin {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a numeric text, the commas taken out of the whole part.
struct Parsed {
  bool ok = false;
  bool negative = false;
  std::string whole;
  std::string fraction;
};

Parsed Parse(std::string_view text) {
  Parsed out;
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  for (; i < end; ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      out.whole.push_back(c);
    } else if (c == ',') {
      // A grouping comma stands between two digits.
      if (out.whole.empty() || i + 1 >= end || !IsDigit(text[i + 1])) return out;
    } else {
      break;
    }
  }
  if (i < end && text[i] == '.') {
    for (++i; i < end && IsDigit(text[i]); ++i) out.fraction.push_back(text[i]);
  }
  out.ok = i == end && (!out.whole.empty() || !out.fraction.empty());
  return out;
}

}  // namespace

bool IsNumeric(std::string_view text) { return Parse(text).ok; }

double NumericValue(std::string_view text) {
  // The usual text is a few digits alone (a setting, a count read from a label, many times a
  // second): up to fifteen digits a double holds exactly, so they are added up as they come.
  constexpr std::size_t kExactDigits = 15;
  if (!text.empty() && text.size() <= kExactDigits) {
    long long whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) whole = whole * 10 + (text[i] - '0');
    if (i == text.size()) return static_cast<double>(whole);
  }
  Parsed parsed = Parse(text);
  if (!parsed.ok) return 0;
  std::string digits = (parsed.whole.empty() ? std::string("0") : parsed.whole);
  if (!parsed.fraction.empty()) digits += "." + parsed.fraction;
  double value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too many digits before the point overflow; only digits after it can underflow.
    bool large = parsed.whole.find_first_not_of('0') != std::string::npos;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return parsed.negative ? -value : value;
}

long long RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<long long>::max();
  if (value < -kLimit) return std::numeric_limits<long long>::min();
  double below = std::floor(value);
  double rest = value - below;
  long long result = static_cast<long long>(below);
  if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) ++result;
  return result;
}

std::string DecimalText(double value) {
  if (value == 0) return "0";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace torvin
