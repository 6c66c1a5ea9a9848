#include "aol/Waiter.h"

#include <utility>

namespace torvin {

namespace {
std::string LastSeenLine(const std::string& what, const std::function<std::string()>& lastSeen) {
  return "Timed out waiting for " + what + "; last saw: " + lastSeen();
}
}  // namespace

TimeoutReport TimeoutReport::LastSeen(std::string what, std::function<std::string()> lastSeen) {
  TimeoutReport report = LogLastSeen(what, std::move(lastSeen));
  report.status = std::move(what);
  return report;
}

TimeoutReport TimeoutReport::LogLastSeen(std::string what, std::function<std::string()> lastSeen) {
  TimeoutReport report;
  report.logLine = [what = std::move(what), lastSeen = std::move(lastSeen)] { return LastSeenLine(what, lastSeen); };
  return report;
}

WaitOutcome Waiter::Until(const std::function<bool()>& done, Micros limit, const TimeoutReport& report) {
  if (loop_.WaitFor(done, limit)) return WaitOutcome::Done;
  if (loop_.Quitting()) return WaitOutcome::Quitting;
  TimedOut(report);
  return WaitOutcome::TimedOut;
}

WaitOutcome Waiter::Repeat(const std::function<bool()>& done, const std::function<void()>& step, Micros limit,
                           const TimeoutReport& report) {
  const Micros deadline = loop_.Now() + limit;
  for (;;) {
    if (done()) return WaitOutcome::Done;
    if (loop_.Quitting()) return WaitOutcome::Quitting;
    if (loop_.Now() >= deadline) {
      TimedOut(report);
      return WaitOutcome::TimedOut;
    }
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
