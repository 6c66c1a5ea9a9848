#pragma once

#include <string>
#include <vector>

namespace torvin::testing {

// `count` subjects, each `prefix` followed by its number from 0: a folder whose order can be read
// back from its subjects.
inline std::vector<std::string> NumberedSubjects(int count, const std::string& prefix = "Mail ") {
  std::vector<std::string> subjects;
  for (int i = 0; i < count; ++i) subjects.push_back(prefix + std::to_string(i));
  return subjects;
}

}  // namespace torvin::testing
