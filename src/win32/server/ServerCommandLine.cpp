#include "win32/server/ServerCommandLine.h"

#include <getopt.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "Version.h"

namespace torvin::win32 {

namespace {

constexpr int kExitMistake = 2;

constexpr const char* kHelp =
    "Torvin' Server on Windows, beside the AOL 5.0 client that runs on the desktop.\n"
    "Without --script it shows the operator's windows.\n"
    "Usage: torvin-server [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h, --help              Print this help message and exit\n"
    "  --version               Print the program's name and version and exit\n"
    "  --script FILE           Scenario script: the operator's side of it is played here, without windows\n"
    "  --transcript FILE       Write the server's events (status, boxes, prompts, the final state) to FILE\n"
    "  --settings FILE         Settings file (default: C:\\Windows\\TS.INI, or %APPDATA%\\Torvin\\TS.INI where that\n"
    "                          cannot be written)\n"
    "  --seed N                Seed of every random choice (greetings) [1]\n"
    "  --time-origin MS        When the run began, in ms since 1970 (default: now)\n";

// These values stay below the character codes 'h', ':' and '?' that getopt_long also returns, so
// the switch can tell them all apart.
enum Option { kScript = 1, kTranscript, kSettings, kSeed, kTimeOrigin, kVersion };

// Succeeds only when the whole text is a number that fits the type: "12" passes, while "12x" stops
// early and fails, as do an empty text, a leading blank or plus sign, and a minus sign for the
// unsigned seed. "12x" has already stored 12 by then, so a caller must drop the value on failure.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

ServerCommandLine Ending(int code, std::string text, bool error) {
  ServerCommandLine line;
  line.exitCode = code;
  line.text = std::move(text);
  line.textIsError = error;
  return line;
}

ServerCommandLine Mistake(const std::string& what) {
  return Ending(kExitMistake, "torvin-server: " + what + "\nRun with --help for more information.\n", true);
}

}  // namespace

// getopt_long rather than CLI11, whose formatting brings the C++ streams into the exe:
// docs/adr/0009-no-cxx-streams-in-the-exe.md.
ServerCommandLine ReadServerCommandLine(int argc, const char* const* argv) {
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, kVersion},
      {"script", required_argument, nullptr, kScript},
      {"transcript", required_argument, nullptr, kTranscript},
      {"settings", required_argument, nullptr, kSettings},
      {"seed", required_argument, nullptr, kSeed},
      {"time-origin", required_argument, nullptr, kTimeOrigin},
      {nullptr, 0, nullptr, 0},
  };
  // getopt may reorder what it is given: it gets copies.
  std::vector<std::string> copies(argv, argv + argc);
  // These pointers lead into the copies, so the vector of copies must not grow while they are in
  // use.
  std::vector<char*> args;
  for (std::string& copy : copies) args.push_back(copy.data());
  args.push_back(nullptr);

  ServerCommandLine line;
  // Starts the scan afresh and keeps getopt's own messages back: the mistakes are told below. In
  // the option letters, "+" ends the options at the first argument that is none, and ":" tells a
  // missing value apart from an unknown option.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int option = getopt_long(argc, args.data(), "+:h", kOptions, nullptr);
    if (option == -1) break;
    // optarg is null for an option that takes no value, and a string cannot be built from null.
    const std::string value = optarg ? optarg : "";
    switch (option) {
      case 'h':
        return Ending(0, kHelp, false);
      case kVersion:
        return Ending(0, std::string(kProductTitle) + "\n", false);
      case kScript:
        line.options.script = value;
        break;
      case kTranscript:
        line.options.transcript = value;
        break;
      case kSettings:
        line.options.settings = value;
        break;
      case kSeed:
        if (!ReadNumber(value, line.options.seed)) return Mistake("--seed: not a whole number: " + value);
        break;
      case kTimeOrigin:
        if (!ReadNumber(value, line.options.timeOrigin)) return Mistake("--time-origin: not a whole number: " + value);
        break;
      case ':':
        return Mistake(std::string(args[optind - 1]) + " needs a value");
      default:
        return Mistake("unknown option " + std::string(args[optind - 1]));
    }
  }
  // Words left after the options are refused: with "--seed 5 extra", optind stops at 3 of 4
  // arguments and "extra" is named.
  if (optind < argc) return Mistake("not an option: " + std::string(args[optind]));
  // exitCode is still empty here, which tells main to go on and run.
  return line;
}

}  // namespace torvin::win32
