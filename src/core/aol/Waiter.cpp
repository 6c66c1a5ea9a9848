#include "core/aol/Waiter.h"

#include <algorithm>
#include <utility>

namespace torvin {

namespace {
std::string LastSeenLine(const std::string& what, const std::function<std::string()>& lastSeen) {
  return "Timed out waiting for " + what + "; last saw: " + lastSeen();
}
}  // namespace

TimeoutReport TimeoutReport::LastSeen(std::string what, std::function<std::string()> lastSeen) {
  TimeoutReport report = LogLastSeen(what, std::move(lastSeen));
  // LogLastSeen took its own copy of the text, so what is still whole here and can be moved.
  report.status = std::move(what);
  return report;
}

TimeoutReport TimeoutReport::LogLastSeen(std::string what, std::function<std::string()> lastSeen) {
  TimeoutReport report;
  report.logLine = [what = std::move(what), lastSeen = std::move(lastSeen)] { return LastSeenLine(what, lastSeen); };
  return report;
}

bool Waiter::Gone(Micros& nextLook) {
  if (!clientGone || (!goneSeen_ && loop_.Now() < nextLook)) return false;
  nextLook = loop_.Now() + kGoneLook;
  goneSeen_ = clientGone();
  if (goneSeen_) window_.SetStatus(Activity::ClientNotRunning);
  return goneSeen_;
}

WaitOutcome Waiter::Until(const std::function<bool()>& done, Micros limit, const TimeoutReport& report) {
  Micros nextLook = loop_.Now() + kGoneLook;
  bool gone = false;
  if (loop_.WaitFor([&] { return done() || (gone = Gone(nextLook)); }, limit)) {
    return gone ? WaitOutcome::ClientGone : WaitOutcome::Done;
  }
  if (loop_.Quitting()) return WaitOutcome::Quitting;
  TimedOut(report);
  return WaitOutcome::TimedOut;
}

WaitOutcome Waiter::Repeat(const std::function<bool()>& done, const std::function<void()>& step, Micros limit,
                           const TimeoutReport& report) {
  const Micros start = loop_.Now();
  const Micros deadline = start + limit;
  Micros nextLook = start + kGoneLook;
  for (;;) {
    if (done()) return WaitOutcome::Done;
    if (loop_.Quitting()) return WaitOutcome::Quitting;
    if (Gone(nextLook)) return WaitOutcome::ClientGone;
    if (loop_.Now() >= deadline) {
      TimedOut(report);
      return WaitOutcome::TimedOut;
    }
    // A quick answer is seen at once; a long wait rests up to the look rest between looks.
    const Micros rest = std::min(loop_.LookRest(), (loop_.Now() - start) / kRestShare);
    // After 400 ms of waiting the share is 100 ms, unless LookRest() is smaller. Capping the sleep
    // at the deadline leaves one more done() before the wait is given up.
    if (rest > 0) loop_.clock().SleepUntil(std::min(deadline, loop_.Now() + rest));
    if (step) step();
  }
}

void Waiter::TimedOut(const TimeoutReport& report) {
  // The line is made first: what the wait last saw is read before anything else changes.
  const std::string line = report.logLine ? report.logLine() : std::string();
  if (!report.status.empty()) window_.SetStatus("Status: Timed Out Waiting For " + report.status);
  if (!line.empty()) log_.Write(line);
}

}  // namespace torvin
