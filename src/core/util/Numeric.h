#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Numbers as chatters and the operator type them.
//
// A numeric text is a decimal number with blanks (character 32) allowed around it: an optional
// "+" or "-" sign, digits, and an optional decimal part after ".". Commas may group the digits of
// the whole part, each comma standing between two digits; the size of the groups is not checked
// (the platform's own conversion ignores it too), so "1,000" and "1,5" are both numeric. At least
// one digit is needed; there is no exponent, no hexadecimal and no currency sign.
bool IsNumeric(std::string_view text);

// The value of a numeric text, commas ignored ("1,5" is 15); 0 when the text is not numeric.
// Values too large for a double come back as infinity of their sign.
double NumericValue(std::string_view text);

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5
// gives -2). Values beyond the range of the result are clamped to its ends; NaN gives 0.
long long RoundHalfEven(double value);

// Plain decimal, as short as the value allows ("17", "17.5"; never an exponent).
std::string DecimalText(double value);

}  // namespace torvin
