/*
 * Prepares one run and carries it out: a scenario script or the demonstration. RunProgram()
 * settles on a settings file and picks the run. Each run turns the options into a setup, loads the
 * mail subjects, and builds a clock, a loop on that clock, and a runner on the loop and a log. The
 * order matters, because these are locals torn down in reverse and the runner must go before what
 * it refers to. Problems found before the run starts are told on `err` and return 2.
 */
#include "program/Program.h"

#include <fstream>
#include <memory>

#include "core/winsys/LookRest.h"
#include "program/BuiltinFlashmail.h"
#include "program/DemoRunner.h"
#include "program/StreamLog.h"
#include "program/TemporaryFile.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/TextFiles.h"

namespace torvin {

namespace {

constexpr double kDemoSpeed = 10;

// The flashmail subjects from --mails, or `fallback` when none is named; false after telling why.
bool LoadSubjects(const ProgramOptions& options, std::vector<std::string> fallback, std::vector<std::string>& subjects,
                  std::ostream& err) {
  if (options.mails.empty()) {
    subjects = std::move(fallback);
    return true;
  }
  const auto text = ReadTextFile(options.mails);
  if (!text) {
    err << "torvin-server: cannot read the mails file " << options.mails << "\n";
    return false;
  }
  SubjectList list = ReadSubjects(*text);
  // An error refuses the whole file and leaves `subjects` as it was.
  if (!list.error.empty()) {
    err << "torvin-server: " << options.mails << ": " << list.error << "\n";
    return false;
  }
  subjects = std::move(list.subjects);
  return true;
}

ProgramSetup SetupFrom(const ProgramOptions& options, const std::string& settingsPath) {
  ProgramSetup setup;
  setup.screenName = options.screenName;
  setup.room = options.room;
  setup.signedOff = options.signedOff;
  setup.seed = options.seed;
  setup.settingsPath = settingsPath;
  // The command line gives two values or none; with none the setup keeps its own defaults. A value
  // of 1.5 becomes 1,500,000 microseconds.
  if (options.silence.size() == 2) {
    setup.silenceAt = static_cast<Micros>(options.silence[0] * kMicrosPerSecond);
    setup.silenceLength = static_cast<Micros>(options.silence[1] * kMicrosPerSecond);
  }
  return setup;
}

int RunScenario(const ProgramOptions& options, const std::string& settingsPath, std::ostream& out, std::ostream& err) {
  std::vector<ScriptAction> actions;
  if (!options.script.empty()) {
    const auto text = ReadTextFile(options.script);
    if (!text) {
      err << "torvin-server: cannot read the script " << options.script << "\n";
      return 2;
    }
    ParsedScript script = ParseScript(*text);
    if (!script.ok()) {
      err << "torvin-server: " << options.script << ": " << script.error << "\n";
      return 2;
    }
    actions = std::move(script.actions);
  }

  ProgramSetup setup = SetupFrom(options, settingsPath);
  // Loaded before the transcript is opened, since opening empties an existing file: an unusable
  // script or mails file then leaves an old transcript as it was. Without --mails the subject list
  // is empty.
  if (!LoadSubjects(options, {}, setup.subjects, err)) return 2;

  std::ofstream transcriptFile;
  std::ostream* transcriptStream = nullptr;
  if (options.transcript == "-") {
    transcriptStream = &out;
  } else if (!options.transcript.empty()) {
    // Binary mode keeps line ends as written on Windows, where text mode would turn \n into \r\n.
    transcriptFile.open(options.transcript, std::ios::binary | std::ios::trunc);
    if (!transcriptFile) {
      err << "torvin-server: cannot write the transcript " << options.transcript << "\n";
      return 2;
    }
    transcriptStream = &transcriptFile;
  }

  const bool real = options.clock == ClockKind::Real;
  // The speed counts only on the real clock, where 0, meaning not given, becomes 1. An unset clock
  // lands on the virtual one.
  std::unique_ptr<Clock> clock = real ? MakeRealClock(options.speed > 0 ? options.speed : 1) : MakeVirtualClock();
  EventLoop loop(*clock);
  // On the real clock the client is waited for as a person would look, not as fast as it goes,
  // and a serving timer with nothing to do rests.
  if (real) {
    loop.SetLookRest(kRealClockLookRest);
    loop.SetIdleRest(kRealClockIdleRest);
  }
  // Goes to `err`, which keeps `out` free for a transcript written with "-".
  StreamLog log(err, "torvin-server: log: ");
  ScenarioRunner runner(loop, setup, std::move(actions), log);
  std::unique_ptr<Transcript> transcript;
  if (transcriptStream) {
    // Flushes after each line, so that lines already written are not left in the stream's buffer
    // if the process ends abruptly.
    transcript = std::make_unique<Transcript>([out = transcriptStream](std::string_view line) {
      *out << line;
      out->flush();
    });
    runner.transcript = transcript.get();
  }
  const ScenarioOutcome outcome = runner.Run();
  // The crash code is returned like any other, but without this message.
  if (outcome.exitCode != 0 && outcome.exitCode != kCrashExitCode)
    err << "torvin-server: " << options.script << ": " << outcome.message << "\n";
  return outcome.exitCode;
}

int RunDemo(const ProgramOptions& options, const std::string& settingsPath, const std::atomic<bool>& interrupted,
            std::ostream& out, std::ostream& err) {
  ProgramSetup setup = SetupFrom(options, settingsPath);
  setup.idle = AllDayIdlePrompts();
  if (!LoadSubjects(options, BuiltinFlashmail(), setup.subjects, err)) return 2;
  // The clock and the runner must get the same speed, because the runner divides the clock's time
  // by it to find the wall time.
  const double speed = options.speed > 0 ? options.speed : kDemoSpeed;
  std::unique_ptr<Clock> clock = MakeRealClock(speed);
  EventLoop loop(*clock);
  loop.SetLookRest(kRealClockLookRest);
  StreamLog log(err, "torvin-server: log: ");
  DemoRunner demo(loop, setup, out, log);
  demo.wallSeconds = options.duration;
  demo.speed = speed;
  // Refers to the flag instead of copying it, so that each call sees its current value.
  demo.interrupted = [&interrupted] { return interrupted.load(); };
  demo.Run();
  return 0;
}

}  // namespace

int RunProgram(const ProgramOptions& options, const std::atomic<bool>& interrupted, std::ostream& out,
               std::ostream& err) {
  // Without a settings file named, the run keeps its settings in a temporary one, removed at the end.
  std::unique_ptr<TemporaryFile> temporary;
  std::string settingsPath = options.settings;
  if (settingsPath.empty()) {
    // The owner is declared outside this block because inside it the folder would be deleted
    // before the run began. A file named with --settings has no such owner and stays.
    temporary = std::make_unique<TemporaryFile>("torvin-settings");
    settingsPath = temporary->Path();
    if (settingsPath.empty()) {
      err << "torvin-server: cannot make a temporary settings file\n";
      return 2;
    }
  }
  if (options.demo) return RunDemo(options, settingsPath, interrupted, out, err);
  return RunScenario(options, settingsPath, out, err);
}

}  // namespace torvin
