#include "core/aol/ClientContext.h"
#include "core/aol/WindowMap.h"

namespace torvin {

namespace {
// How often a wait for a silent client looks whether it answers again.
constexpr Micros kAnswerLook = Millis(500);
}  // namespace

bool ClientContext::Answers() {
  // A missing frame counts as not answering, so AwaitAnswer has to tell a silent client from an
  // absent one itself.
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
  // The wait also ends as Done when the frame vanishes, hence this second look.
  return outcome == WaitOutcome::Done && aolwin::Frame(ws_) != 0;
}

}  // namespace torvin
