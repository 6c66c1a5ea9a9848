#include "core/menus/MenuNumber.h"

#include <charconv>
#include <limits>
#include <string>

#include "core/util/Numeric.h"

namespace torvin {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<double> MenuNumber(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  std::string_view number = text.substr(first, end - first);

  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  bool digits = false;
  bool point = false;
  for (char c : number) {
    if (IsDigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;

  // from_chars reads neither a leading "." nor a trailing one on every library: give it "0.5"
  // and "12.0".
  std::string plain = number.front() == '.' ? "0" + std::string(number) : std::string(number);
  if (plain.back() == '.') plain += '0';
  double value = 0;
  const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ptr != plain.data() + plain.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Still a number: too large for a double is beyond every range, too small is 0.
    const std::string_view whole = std::string_view(plain).substr(0, plain.find('.'));
    value = whole.find_first_not_of('0') == std::string_view::npos ? 0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

std::optional<long long> WholeMenuNumber(std::string_view text) {
  const std::optional<double> value = MenuNumber(text);
  if (!value) return std::nullopt;
  return RoundHalfEven(*value);
}

}  // namespace torvin
