#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Every catalogue mail's subject holds this text (exact characters, same letter case).
inline constexpr const char* kCatalogueMarker = "torvin' server \u00B7 vyre| list # ";

inline bool IsCatalogueMail(std::string_view subject) {
  return subject.find(kCatalogueMarker) != std::string_view::npos;
}

// A subject as the catalogue's lists and a find's results write it after its number.
inline std::string WithoutLeadingBlanks(std::string_view subject) {
  const auto first = subject.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(subject.substr(first));
}

}  // namespace torvin
