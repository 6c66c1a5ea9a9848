#pragma once

#include <optional>
#include <string_view>

namespace torvin {

// A number as the options menu reads an answer: blanks (character 32) around it, an optional
// "+" or "-", then digits with an optional fraction after "." ("12", "12.5", ".5" and "12." all
// read), at least one digit. Nothing else: no thousands separators ("1,5" is not a number), no
// exponent, no blank between the sign and the digits. The value; nothing when the text is not
// such a number.
std::optional<double> MenuNumber(std::string_view text);

// Such a number made whole, as the settings that count mails hold it: the nearest integer, a half
// going to the even neighbour ("50.5" gives 50, "-0" gives 0); nothing when the text is not a
// number.
std::optional<long long> WholeMenuNumber(std::string_view text);

}  // namespace torvin
