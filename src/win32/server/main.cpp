// torvin-server.exe: the server on Windows, beside the AOL client that runs on the desktop (the
// real client, or aolsim.exe), driven through user32 and kernel32. The operator works it through
// its own windows; with --script, the operator's side comes from a scenario script instead (the
// clicks, menu choices and answers, at their times; the client's side of the script is the
// client's own), played inside the program without windows of its own.

#include <cstdio>
#include <memory>

#include "Version.h"
#include "core/settings/SettingsPath.h"
#include "platform/win32/WindowsApi.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/TextFiles.h"
#include "win32/CommandLineArgs.h"
#include "win32/StandardErrorLog.h"
#include "win32/TranscriptFile.h"
#include "win32/WallClock.h"
#include "win32/server/GuiProgram.h"
#include "win32/server/ProgramLog.h"
#include "win32/server/RealClientProgram.h"
#include "win32/server/ServerCommandLine.h"

namespace {

using namespace torvin;
using win32::Say;
using win32::ServerOptions;

int Run(const ServerOptions& options) {
  const auto text = ReadTextFile(options.script);
  if (!text) {
    Say("torvin-server: cannot read the script " + options.script);
    return 2;
  }
  ParsedScript script = ParseScript(*text);
  if (!script.ok()) {
    Say("torvin-server: " + options.script + ": " + script.error);
    return 2;
  }
  win32::TranscriptFile transcriptFile;
  if (!transcriptFile.Open(options.transcript)) {
    Say("torvin-server: cannot write the transcript " + options.transcript);
    return 2;
  }
  Transcript* const transcript = transcriptFile.get();

  const std::string settingsPath = options.settings.empty() ? DefaultSettingsPath() : options.settings;
  Say("torvin-server: settings file: " + settingsPath);
  // The script's times count from the moment the run began, which the client's program may have
  // set before this program started.
  const Micros startsAt =
      options.timeOrigin > 0 ? Millis(std::max<std::int64_t>(0, win32::WallMillisNow() - options.timeOrigin)) : 0;
  std::unique_ptr<Clock> clock = MakeRealClock(1.0, startsAt);
  EventLoop loop(*clock);
  win32::ProgramLog programLog(settingsPath);
  programLog.Started(settingsPath);
  Log& log = programLog.log();
  const Timeouts timeouts;
  ScenarioRunner runner(
      loop, settingsPath,
      [&](Dialogs& dialogs) {
        auto program = std::make_unique<RealClientProgram>(loop, dialogs, log, settingsPath, timeouts, options.seed);
        programLog.TellTroubleTo(program->server().fileTrouble());
        return program;
      },
      std::move(script.actions));
  runner.transcript = transcript;
  const ScenarioOutcome outcome = runner.Run();
  programLog.Ended(settingsPath);
  if (outcome.exitCode != 0) Say("torvin-server: " + options.script + ": " + outcome.message);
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
}

int main() {
  UseParentConsole();
  const torvin::win32::CommandLineArgs args;
  const torvin::win32::ServerCommandLine line = torvin::win32::ReadServerCommandLine(args.argc(), args.argv());
  if (line.exitCode) {
    std::fputs(line.text.c_str(), line.textIsError ? stderr : stdout);
    return *line.exitCode;
  }
  const ServerOptions& options = line.options;
  if (options.script.empty()) {
    const std::string settingsPath = options.settings.empty() ? DefaultSettingsPath() : options.settings;
    return torvin::RunGui({options.transcript, settingsPath, options.seed, options.timeOrigin});
  }
  return Run(options);
}
