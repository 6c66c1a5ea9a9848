/*
 * Turns the arguments into a ProgramOptions and decides whether a run can begin. The library
 * writes values straight into the caller's options, then the checks after the parse refuse
 * combinations that no single flag can rule out. The first check that fails prints its reason and
 * ends with 2; -1 means the run may go ahead, which leaves 0 free for --help and --version.
 */
#include <CLI/CLI.hpp>

#include "Version.h"
#include "program/ProgramOptions.h"

namespace torvin {

int ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Torvin' Server: a chat-room mail server for the AOL 5.0 client.\n"
      "On this platform it runs on the built-in simulated AOL client.",
      "torvin-server"};
  app.set_version_flag("--version", std::string(kProductTitle));
  app.add_flag("--simulate", options.simulate, "Run on the simulated AOL client (always so on this platform)");
  app.add_flag("--headless", options.headless, "Run without windows, on a scenario script (virtual time by default)");
  app.add_flag("--demo", options.demo, "Watch the server serve a simulated chat room in real time");
  app.add_option("--script", options.script, "Scenario script to run (implies --headless)")->check(CLI::ExistingFile);
  app.add_option("--mails", options.mails, "Flashmail subjects, one per line, top first")->check(CLI::ExistingFile);
  app.add_option("--transcript", options.transcript,
                 "Write the run's events as JSON Lines to FILE (- for the terminal)");
  app.add_option("--settings", options.settings, "Settings file (default: a temporary file, removed afterwards)");
  app.add_option("--screen-name", options.screenName, "Screen name the client is signed on as")->capture_default_str();
  app.add_option("--room", options.room, "Chat room the client is in")->capture_default_str();
  app.add_flag("--signed-off", options.signedOff,
               "Start the simulated client signed off and outside the room (the script's signon signs it on)");
  app.add_option("--seed", options.seed, "Seed of every random choice (greetings, the demo's crowd)")
      ->capture_default_str();
  // Kept as text because options.clock must stay unset when the flag is absent; each mode then
  // picks its own default.
  std::string clock;
  app.add_option("--clock", clock, "virtual (as fast as it can) or real (default: virtual headless, real for --demo)")
      ->check(CLI::IsMember({"virtual", "real"}));
  // Zero is refused here, so a speed still at its default of 0 tells that the flag was not given.
  app.add_option("--speed", options.speed, "Real-clock speed factor (default 10 for --demo, else 1)")
      ->check(CLI::PositiveNumber);
  app.add_option("--duration", options.duration, "Length of the demo in wall-clock seconds")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--silence", options.silence,
                 "AT SECONDS: at script time AT the client stops handling messages for SECONDS")
      ->expected(2);
  app.footer(
      "Examples:\n"
      "  torvin-server --demo\n"
      "  torvin-server --headless --script examples/serve-one-mail.txt --mails examples/mails-small.txt "
      "--transcript run.jsonl");

  try {
    // The library throws for --help and --version too; exit() prints to the fitting stream and
    // returns 0 for those, nonzero for a wrong flag.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error, out, err);
  }
  if (!clock.empty()) options.clock = clock == "real" ? ClockKind::Real : ClockKind::Virtual;
  // Must come before the checks below: --demo with --script is refused only because the script has
  // already set headless.
  if (!options.script.empty()) options.headless = true;
  if (options.demo && options.headless) {
    err << "torvin-server: --demo and --headless (or --script) are two different runs; choose one\n";
    return 2;
  }
  // An unset clock does not equal Virtual, so plain --demo passes.
  if (options.demo && options.clock == ClockKind::Virtual) {
    err << "torvin-server: --demo runs on the real clock (use --speed to make it faster)\n";
    return 2;
  }
  // --simulate alone ends here, since it picks no run; --headless without a script passes.
  if (!options.demo && !options.headless) {
    err << "torvin-server: this platform has no windows to show; run --demo, or --headless with --script FILE "
           "(see --help)\n";
    return 2;
  }
  return -1;
}

}  // namespace torvin
