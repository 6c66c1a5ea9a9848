#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace torvin {

enum class ClockKind { Virtual, Real };

// What the command line asked for.
struct ProgramOptions {
  bool simulate = false;   // run on the simulated client (the only client on this platform)
  bool headless = false;   // no windows: run a scenario script on the simulated client
  bool demo = false;       // the demonstration: a crowd served in real time, shown in the terminal
  std::string script;      // scenario script file
  std::string mails;       // flashmail subjects, one per line, top first
  std::string transcript;  // JSON Lines transcript file; "-" for the standard output
  std::string settings;    // settings file; empty: a temporary one
  std::string screenName = "TorvinSrv";
  std::string room = "Torvin Lounge";
  bool signedOff = false;  // the simulated client starts signed off, outside the room
  std::uint64_t seed = 1;
  std::optional<ClockKind> clock;  // unset: virtual for headless runs, real for the demo
  double speed = 0;                // real-clock speed factor; 0: the mode's default
  double duration = 300;           // the demo's length in wall-clock seconds
  std::vector<double> silence;     // AT SECONDS: when the client stops handling messages, for how long
};

// Reads the command line into `options`. Returns -1 when the program should run, else the exit
// code to end with at once (after --help, --version or a wrong flag, whose messages go to
// `out` and `err`).
int ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace torvin
