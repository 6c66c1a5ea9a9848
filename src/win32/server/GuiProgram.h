#pragma once

#include <cstdint>
#include <string>

namespace torvin {

struct GuiOptions {
  std::string transcript;
  std::string settingsPath;
  std::uint64_t seed = 1;
  std::int64_t timeOrigin = 0;
};

// torvin-server.exe as the operator's program: the main window and the secondary windows, native,
// bound to the server's models, serving whatever AOL client runs on the desktop. Returns when the
// program ends (Exit, or the main window closed); the exit code.
int RunGui(const GuiOptions& options);

}  // namespace torvin
