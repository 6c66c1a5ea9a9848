#include "settings/SettingsPath.h"

namespace torvin {

std::string DefaultSettingsPath() { return "C:\\Windows\\TS.INI"; }

}  // namespace torvin
