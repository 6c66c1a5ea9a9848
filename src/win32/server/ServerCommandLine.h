#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace torvin::win32 {

// What torvin-server.exe is started with.
struct ServerOptions {
  std::string script;
  std::string transcript;
  std::string settings;
  std::uint64_t seed = 1;
  std::int64_t timeOrigin = 0;
};

// The command line read: the options to run with, or, when the program is to end at once (the
// help, the version, a mistake), the text to show, where to show it and the exit code.
struct ServerCommandLine {
  ServerOptions options;
  std::optional<int> exitCode;
  std::string text;
  bool textIsError = false;
};

// Reads the UTF-8 arguments, program name first.
ServerCommandLine ReadServerCommandLine(int argc, const char* const* argv);

}  // namespace torvin::win32
