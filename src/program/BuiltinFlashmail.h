#pragma once

#include <string>
#include <vector>

namespace torvin {

// The flashmail the demonstration serves when no --mails file is given: `count` distinct
// subjects, the same on every run.
std::vector<std::string> BuiltinFlashmail(int count = 320);

}  // namespace torvin
