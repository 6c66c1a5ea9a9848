// torvin-server.exe: the server on Windows, beside the AOL client that runs on the desktop (the
// real client, or aolsim.exe), driven through user32 and kernel32. The operator works it through
// its own windows; with --script, the operator's side comes from a scenario script instead (the
// clicks, menu choices and answers, at their times; the client's side of the script is the
// client's own), played inside the program without windows of its own.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "win32/TranscriptFile.h"
#include "Version.h"
#include "program/ScenarioRunner.h"
#include "program/StreamLog.h"
#include "program/TextFiles.h"
#include "settings/SettingsPath.h"
#include "win32/CommandLineArgs.h"
#include "platform/win32/WindowsApi.h"
#include "win32/WallClock.h"
#include "win32/server/GuiProgram.h"
#include "win32/server/RealClientProgram.h"

namespace {

using namespace torvin;

struct ServerOptions {
  std::string script;
  std::string transcript;
  std::string settings;
  std::uint64_t seed = 1;
  std::int64_t timeOrigin = 0;
};

int Run(const ServerOptions& options) {
  const auto text = ReadTextFile(options.script);
  if (!text) {
    std::cerr << "torvin-server: cannot read the script " << options.script << "\n";
    return 2;
  }
  ParsedScript script = ParseScript(*text);
  if (!script.ok()) {
    std::cerr << "torvin-server: " << options.script << ": " << script.error << "\n";
    return 2;
  }
  win32::TranscriptFile transcriptFile;
  if (!transcriptFile.Open(options.transcript)) {
    std::cerr << "torvin-server: cannot write the transcript " << options.transcript << "\n";
    return 2;
  }
  Transcript* const transcript = transcriptFile.get();

  const std::string settingsPath = options.settings.empty() ? DefaultSettingsPath() : options.settings;
  std::cerr << "torvin-server: settings file: " << settingsPath << "\n";
  // The script's times count from the moment the run began, which the client's program may have
  // set before this program started.
  const Micros startsAt = options.timeOrigin > 0 ? Millis(std::max<std::int64_t>(0, win32::WallMillisNow() - options.timeOrigin)) : 0;
  std::unique_ptr<Clock> clock = MakeRealClock(1.0, startsAt);
  EventLoop loop(*clock);
  StreamLog log(std::cerr, "torvin-server: log: ");
  const Timeouts timeouts;
  ScenarioRunner runner(
      loop, settingsPath,
      [&](Dialogs& dialogs) { return std::make_unique<RealClientProgram>(loop, dialogs, log, settingsPath, timeouts, options.seed); },
      std::move(script.actions));
  runner.transcript = transcript;
  const ScenarioOutcome outcome = runner.Run();
  if (outcome.exitCode != 0) std::cerr << "torvin-server: " << options.script << ": " << outcome.message << "\n";
  return outcome.exitCode;
}

}  // namespace

// A GUI program has no console of its own: its output goes to the console it was started from,
// where there is one (a command prompt); where its standard handles were given (redirected to
// files, or a terminal under Wine) they stay as they are.
void UseParentConsole() {
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  if (err != nullptr && err != INVALID_HANDLE_VALUE) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
  std::ios::sync_with_stdio();
}

int main() {
  UseParentConsole();
  const torvin::win32::CommandLineArgs args;
  ServerOptions options;
  CLI::App app{"Torvin' Server on Windows, beside the AOL 5.0 client that runs on the desktop.\n"
               "Without --script it shows the operator's windows.",
               "torvin-server"};
  app.set_version_flag("--version", std::string(torvin::kProductTitle));
  app.add_option("--script", options.script, "Scenario script: the operator's side of it is played here, without windows")
      ->check(CLI::ExistingFile);
  app.add_option("--transcript", options.transcript, "Write the server's events (status, boxes, prompts, the final state) to FILE");
  app.add_option("--settings", options.settings,
                 "Settings file (default: C:\\Windows\\TS.INI, or %APPDATA%\\Torvin\\TS.INI where that cannot be written)");
  app.add_option("--seed", options.seed, "Seed of every random choice (greetings)")->capture_default_str();
  app.add_option("--time-origin", options.timeOrigin, "When the run began, in ms since 1970 (default: now)");
  try {
    app.parse(args.argc(), args.argv());
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (options.script.empty()) {
    const std::string settingsPath = options.settings.empty() ? DefaultSettingsPath() : options.settings;
    return torvin::RunGui({options.transcript, settingsPath, options.seed, options.timeOrigin});
  }
  return Run(options);
}
