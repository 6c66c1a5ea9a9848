#pragma once

#include <string>
#include <vector>

#include "program/ScenarioScript.h"
#include "program/SimulatedProgram.h"
#include "program/Transcript.h"
#include "winsys/EventLoop.h"
#include "winsys/Log.h"

namespace torvin {

struct ScenarioOutcome {
  int exitCode = 0;     // 0 when the script ran to its end
  std::string message;  // why not, when it did not
  Micros endedAt = 0;
};

// Runs a parsed scenario script against the server on the simulated client.
//
// At time 0 the client is signed on in the room and the server's start-up handling runs. Each
// action then happens at its time: chat lines, joins, leaves, sign-offs and mail faults through
// the simulated client; button and menu clicks and actions on the program's windows as
// user-interface events posted to the loop; the answers queued for the next prompt or Yes/No
// box. The run stops at `end`, when the program ends by itself (the Exit menu), when an action on
// a window is refused (the window is not shown, the list has no such entry), or once every
// action has happened, the chat queue is empty and the server has been idle for `idleToEnd`: no
// request queued, nothing said by a chatter, no mail delivered, no dialog, and the status line at
// "Status: Idle" but for the advertising and statistics steps, which an idle server keeps taking.
// The server's close handling then writes the settings, and the transcript gets its final state.
class ScenarioRunner {
 public:
  static constexpr Micros kIdleToEnd = Seconds(60);

  ScenarioRunner(EventLoop& loop, const ProgramSetup& setup, std::vector<ScriptAction> actions, Log& log);
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Where the events go; none when null. Set before Run().
  Transcript* transcript = nullptr;
  Micros idleToEnd = kIdleToEnd;

  ScenarioOutcome Run();

  SimulatedProgram& program() { return program_; }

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
  SimulatedProgram program_;
  Scheduler script_;
  int performed_ = 0;
  // Why an action on a window was refused, with its line; the run stopped there.
  std::string refusal_;
  bool programEnded_ = false;
  Micros lastActivity_ = 0;
  TimerId idleWatch_ = 0;
};

}  // namespace torvin
