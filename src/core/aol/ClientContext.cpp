#include "core/aol/ClientContext.h"

#include <string>

#include "core/aol/WindowMap.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
// How often a wait for a silent client looks whether it answers again.
constexpr Micros kAnswerLook = Millis(500);
}  // namespace

ClientContext::ClientContext(WindowSystem& ws, EventLoop& loop, MainWindowLink& window, const Timeouts& timeouts,
                             Log& log)
    : ws_(ws), loop_(loop), window_(window), timeouts_(timeouts), log_(log), waiter_(loop, window, log) {
  // Every wait on a client that was there ends once it is gone, except the restart's own, which
  // wait for it to come back.
  waiter_.clientGone = [this] { return !restarting_ && aolwin::Frame(ws_) == 0; };
}

bool ClientContext::Repeat(std::string_view what, Micros limit, const std::function<bool()>& pass,
                           const std::function<std::string()>& lastSeen, bool pumps) {
  std::function<void()> look;
  if (!pumps) look = [this] { loop_.Spend(kLookCost); };
  return waiter_.Repeat(pass, look, limit, TimeoutReport::LastSeen(std::string(what), lastSeen)) == WaitOutcome::Done;
}

Hwnd ClientContext::WaitForWindow(const char* what, Micros limit, const std::function<Hwnd()>& look, bool pump) {
  Hwnd found = 0;
  Repeat(
      what, limit,
      [&] {
        if (pump) loop_.PumpEvents();
        found = look();
        return found != 0;
      },
      [] { return std::string("no such window"); }, pump);
  return found;
}

std::string ClientContext::Describe(Hwnd window) {
  if (window == 0) return "no window";
  std::string cls = GetClass(ws_, window);
  cls.erase(cls.find_last_not_of('\0') + 1);
  return "\"" + GetCaption(ws_, window) + "\" (" + cls + ")";
}

bool ClientContext::Answers() {
  const Hwnd frame = aolwin::Frame(ws_);
  return frame != 0 && ws_.Answers(frame);
}

bool ClientContext::AwaitAnswer(Micros limit) {
  if (Answers()) return true;
  if (aolwin::Frame(ws_) == 0) return false;
  window_.SetStatus("Status: Waiting For AOL To Answer");
  log_.Write("AOL has stopped answering; waiting for it to answer again");
  const WaitOutcome outcome = waiter_.Repeat(
      [&] { return aolwin::Frame(ws_) == 0 || Answers(); }, [&] { loop_.WaitUntil(loop_.Now() + kAnswerLook); }, limit,
      TimeoutReport::LogLastSeen("AOL to answer again", [this] {
        return std::string(aolwin::Frame(ws_) == 0 ? "AOL gone" : "AOL not answering");
      }));
  return outcome == WaitOutcome::Done && aolwin::Frame(ws_) != 0;
}

}  // namespace torvin
