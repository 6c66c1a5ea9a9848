#pragma once

#include <string>

namespace torvin {

// One mail of the flashmail forwarded through the client's read and forward windows: the mail by
// its subject as the folder lists it, to whom (names separated by ", "), with what body.
struct MailToForward {
  std::string subject;
  std::string recipients;
  std::string body;
};

// The stages a forward passes, in order. Up to Filled nothing has left and the forward can be tried
// again; from SendPressed on the mail may have left, and the forward is only ever settled.
enum class ForwardStage { Taken, WindowOpen, Filled, SendPressed, Settled };

// How a forward ended. The first four are settled after the send was pressed; the last two end it
// before the press.
enum class ForwardResult {
  Sent,       // the client took the mail and its window closed
  Dead,       // the client took the mail, and its alert named recipients who cannot receive mail
  Unknown,    // the client's answer to the send never came (it signed off, fell silent for good, or
              // went): the mail may have left
  NotSent,    // the client answered, and the mail stayed in its window: it did not leave
  SignedOff,  // the client was signed off before the send: nothing left, a hiccup
  Failed,     // the client's windows did not come in time: nothing left
};

// Whether the send had been pressed when the forward ended with `result`: from then on its
// requests are settled, never tried again.
constexpr bool SendWasPressed(ForwardResult result) {
  return result == ForwardResult::Sent || result == ForwardResult::Dead || result == ForwardResult::Unknown ||
         result == ForwardResult::NotSent;
}

// What the one who asked for a forward hears of it as it passes its stages.
class ForwardEvents {
 public:
  // The forward window is written (recipients, subject and body): the greeting is drawn here.
  virtual void Filled() = 0;
  // The forward window is open and written, before its send: one chat line may be said.
  virtual void WhileOpen() = 0;
  // The send is about to be pressed. When this returns, the press is on the record: whatever
  // happens after, the forward is settled and never tried again.
  virtual void SendPressing() = 0;

 protected:
  ~ForwardEvents() = default;
};

}  // namespace torvin
