#pragma once

#include <string>

namespace torvin {

// Creates the folders above a settings file path that are missing (a per-user settings path
// lives in a folder of its own that a first run must make). False when they cannot be made.
// Writes to a path whose folder is missing fail silently, so the program calls this for its
// default path only.
bool MakeSettingsFolder(const std::string& path);

}  // namespace torvin
