#pragma once

#include <string>
#include <string_view>

namespace torvin::win32 {

// The program's UTF-8 and the UTF-16 of the W functions. A malformed UTF-8 byte becomes U+FFFD;
// a lone surrogate of UTF-16 becomes U+FFFD in UTF-8.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace torvin::win32
