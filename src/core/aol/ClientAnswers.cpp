#include "aol/Automation.h"

namespace torvin {

namespace {
// How often a wait for a silent client looks whether it answers again.
constexpr Micros kAnswerLook = Millis(500);
}  // namespace

bool Automation::Answers() {
  const Hwnd frame = Frame();
  return frame != 0 && ws_.Answers(frame);
}

bool Automation::AwaitAnswer(Micros limit) {
  if (Answers()) return true;
  if (Frame() == 0) return false;
  window_.SetStatus("Status: Waiting For AOL To Answer");
  log_.Write("AOL has stopped answering; waiting for it to answer again");
  const WaitOutcome outcome = waiter_.Repeat([&] { return Frame() == 0 || Answers(); },
                                             [&] { loop_.WaitUntil(loop_.Now() + kAnswerLook); }, limit,
                                             TimeoutReport::LogLastSeen("AOL to answer again", [this] {
                                               return std::string(Frame() == 0 ? "AOL gone" : "AOL not answering");
                                             }));
  return outcome == WaitOutcome::Done && Frame() != 0;
}

Automation::MailOutcome Automation::SettleUnansweredSend(Hwnd sendWindow) {
  // A client that answers has had its time to take the mail.
  if (Answers()) return MailOutcome::NotSent;
  if (!AwaitAnswer(timeouts_.clientAnswer)) {
    if (Frame() == 0) return MailOutcome::NotSent;
    log_.Write("AOL did not answer again after a send; whether the mail left is unknown, and it is not sent again");
    return MailOutcome::Unknown;
  }
  // Back, the client handles what was queued for it: the send, and then its answer to it.
  const bool answered = AwaitSendOutcome(sendWindow, timeouts_.sendOutcome);
  const MailOutcome outcome = !answered                          ? MailOutcome::NotSent
                              : !ws_.IsWindowVisible(sendWindow) ? MailOutcome::Sent
                                                                 : MailOutcome::Refused;
  log_.Write(std::string("AOL answered again after a send: the mail ") +
             (outcome == MailOutcome::Sent      ? "had left"
              : outcome == MailOutcome::Refused ? "was refused"
                                                : "had not left"));
  return outcome;
}

}  // namespace torvin
