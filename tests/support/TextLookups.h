#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvin::testing {

// Where `line` first stands among `lines`; -1 when it is not there.
inline int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

// Whether `part` stands anywhere in `text`.
inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace torvin::testing
