#pragma once

#include <functional>
#include <ostream>

#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "scenario/ScriptedDialogs.h"
#include "scenario/SimulatedProgram.h"

namespace torvin {

// The demonstration: the server on the simulated client, with a seeded crowd of chatters asking
// for mails, lists, ranges, finds and status. The server presses refresh and then start by
// itself (reusing old lists when asked) and serves in real time, sped up by the clock's speed;
// every line of the room, every mail delivered and every change of the status line is printed
// as it happens. It ends after `wallSeconds` of wall-clock time or once `interrupted` says so,
// and the server's close handling writes its settings.
class DemoRunner {
 public:
  DemoRunner(EventLoop& loop, const ProgramSetup& setup, std::ostream& out, Log& log);
  DemoRunner(const DemoRunner&) = delete;
  DemoRunner& operator=(const DemoRunner&) = delete;

  double wallSeconds = 300;
  double speed = 1;  // the clock's, to turn its time into wall-clock time
  int chatters = 12;
  std::function<bool()> interrupted;

  void Run();

  SimulatedProgram& program() { return program_; }

 private:
  void Follow();
  void Print(Micros at, const std::string& text);
  // Presses refresh once, then start once the catalogue is there.
  void Operate();
  void CheckEnd();

  EventLoop& loop_;
  std::ostream& out_;
  std::uint64_t seed_;
  ScriptedDialogs dialogs_;
  SimulatedProgram program_;
  bool refreshed_ = false;
  bool started_ = false;
};

}  // namespace torvin
