#pragma once

#include <string>

namespace torvin {

// Where the settings file lives when the command line names none. The platform decides.
std::string DefaultSettingsPath();

}  // namespace torvin
