#include "core/settings/SettingsPath.h"

#include <cstdlib>

namespace torvin {

// A per-user file: $XDG_CONFIG_HOME/torvin/TS.INI, else ~/.config/torvin/TS.INI.
std::string DefaultSettingsPath() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    return std::string(config) + "/torvin/TS.INI";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.config/torvin/TS.INI";
  }
  return "TS.INI";
}

}  // namespace torvin
