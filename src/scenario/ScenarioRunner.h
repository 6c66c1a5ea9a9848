#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "scenario/ScenarioProgram.h"
#include "scenario/ScenarioScript.h"
#include "scenario/ScriptedDialogs.h"
#include "scenario/SimulatedProgram.h"
#include "scenario/Transcript.h"

namespace torvin {

// The exit code of a run that a `crash` line ended.
inline constexpr int kCrashExitCode = 3;

struct ScenarioOutcome {
  int exitCode = 0;     // 0 when the script ran to its end and the client recorded no fault,
                        // kCrashExitCode after a crash
  std::string message;  // why not, when it did not
  Micros endedAt = 0;
};

// Runs a parsed scenario script against the server, on the simulated client or on a client that
// another program runs (which then plays the client's side of the script).
//
// At time 0 the client is signed on in the room and the server's start-up handling runs. Each
// action then happens at its time: chat lines, joins, leaves, sign-offs and mail faults through
// the simulated client, where the program runs it; button and menu clicks and actions on the program's windows as
// user-interface events posted to the loop; the answers queued for the next prompt or Yes/No
// box. The run stops at `end`, when the program ends by itself (the Exit menu), when an action on
// a window is refused (the window is not shown, the list has no such entry), or once every
// action has happened, the chat queue is empty and the server has been idle for `idleToEnd`: no
// request queued, nothing said by a chatter, no mail delivered, no dialog, and the status line at
// "Status: Idle" but for the advertising and statistics steps, which an idle server keeps taking.
// The server's close handling then writes the settings, and the transcript gets its final state.
// A `crash` line ends the run as a power cut would: nothing more is written, neither by the
// program (its journal, its log of served requests, its settings) nor to the transcript.
class ScenarioRunner {
 public:
  static constexpr Micros kIdleToEnd = Seconds(60);

  // The server on the simulated client, as `setup` describes them.
  ScenarioRunner(EventLoop& loop, const ProgramSetup& setup, std::vector<ScriptAction> actions, Log& log);
  // The server that `make` makes with the scenario's dialogs, its settings file at `settingsPath`.
  using ProgramMaker = std::function<std::unique_ptr<ScenarioProgram>(Dialogs& dialogs)>;
  ScenarioRunner(EventLoop& loop, std::string settingsPath, const ProgramMaker& make,
                 std::vector<ScriptAction> actions);
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Where the events go; none when null. Set before Run().
  Transcript* transcript = nullptr;
  Micros idleToEnd = kIdleToEnd;

  ScenarioOutcome Run();

 private:
  void Follow();
  void Schedule();
  void Perform(const ScriptAction& action);
  void FollowWindows();
  void ActOnWindow(const ScriptAction& action);
  void Active() { lastActivity_ = loop_.Now(); }
  void CheckIdle();
  ScenarioOutcome Outcome() const;

  EventLoop& loop_;
  std::string settingsPath_;
  std::vector<ScriptAction> actions_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScenarioProgram> program_;
  Scheduler script_;
  int performed_ = 0;
  // Why an action on a window was refused, with its line; the run stopped there.
  std::string refusal_;
  bool programEnded_ = false;
  bool crashed_ = false;
  // When the client recorded a fault (a message that would have blocked the real client), and
  // the first one in words.
  std::vector<Micros> faults_;
  std::string firstFault_;
  Micros lastActivity_ = 0;
  TimerHandle idleWatch_;
};

}  // namespace torvin
