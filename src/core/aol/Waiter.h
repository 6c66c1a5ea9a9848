#pragma once

#include <functional>
#include <string>

#include "core/aol/MainWindowLink.h"
#include "core/util/Time.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"

namespace torvin {

// How a bounded wait ended.
enum class WaitOutcome {
  Done,        // what it waited for came
  TimedOut,    // its limit passed first; the operator has been told, as its report asks
  Quitting,    // the program is ending; nothing is reported, since nothing went wrong
  ClientGone,  // the client's program is gone; the status line says so
};

// What the operator is told when a wait runs out. The status line shows "Status: Timed Out
// Waiting For <status>" unless `status` is empty; the log gets logLine() unless it is empty, made
// only then so that it can tell what the wait last saw. The default report tells nothing: for a
// wait whose running out is an ordinary answer that its caller handles.
struct TimeoutReport {
  std::string status;
  std::function<std::string()> logLine;

  // "Status: Timed Out Waiting For <what>" and "Timed out waiting for <what>; last saw: <lastSeen()>".
  static TimeoutReport LastSeen(std::string what, std::function<std::string()> lastSeen);
  // Only the log line "Timed out waiting for <what>; last saw: <lastSeen()>".
  static TimeoutReport LogLastSeen(std::string what, std::function<std::string()> lastSeen);
  // Nothing at all.
  static TimeoutReport Silent() { return {}; }
};

// Every bounded wait of the server goes through here, and only here is the operator told that one
// ran out. A wait cut short because the program is ending is never reported.
class Waiter {
 public:
  Waiter(EventLoop& loop, MainWindowLink& window, Log& log) : loop_(loop), window_(window), log_(log) {}

  // A wait ends early, as ClientGone, once this says that the client's program is gone: looked at
  // once a second of waiting, and at the start of every wait once it has said so. Unset: no wait
  // ends so.
  std::function<bool()> clientGone;

  // Runs events until done() holds, `limit` has passed or the loop is quitting. done() is tested
  // first, and again after every event.
  WaitOutcome Until(const std::function<bool()>& done, Micros limit, const TimeoutReport& report);

  // Tests done(); while it does not hold, the loop is not quitting and `limit` has not passed,
  // takes `step` and tests again. The step (pumping, pausing, a look at the client that costs
  // time) is what lets time move; it may be empty when done() moves time itself. Between two
  // looks it sleeps, running nothing meanwhile: a part of the time waited so far (so a quick
  // answer is seen at once), at most the loop's look rest.
  WaitOutcome Repeat(const std::function<bool()>& done, const std::function<void()>& step, Micros limit,
                     const TimeoutReport& report);

  // Tells the operator that a wait ran out, as `report` asks: for a caller that first decides
  // whether the running out is worth telling.
  void TimedOut(const TimeoutReport& report);

 private:
  static constexpr int kRestShare = 4;
  static constexpr Micros kGoneLook = Seconds(1);

  // Whether the client is gone, looked at when `nextLook` has come (or at once while it was last
  // seen gone); says so in the status line.
  bool Gone(Micros& nextLook);

  EventLoop& loop_;
  MainWindowLink& window_;
  Log& log_;
  bool goneSeen_ = false;
};

}  // namespace torvin
