#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// The two compose windows and sending.
//
// Forward window ("AOL Child" "Fwd: " + subject), children in order: "_AOL_Static" "Send To:",
// "_AOL_Edit" (to), "_AOL_Static" "Copy To:", "_AOL_Edit" (copy), "_AOL_Static" "Subject:",
// "_AOL_Edit" (subject, filled with "Fwd: " + the subject), "_AOL_FontCombo", "_AOL_Combobox",
// "RICHCNTL" (the note above the forwarded mail), seventeen "_AOL_Icon"s and the labels
// "_AOL_Static" "Send Now" and "Send Later". Icon 14 (Signature) opens a pop-up menu that Escape
// closes; icon 15 sends now; icon 16 files the mail in "Mail Waiting to be Sent".
//
// "Write Mail": the same fields empty, eighteen "_AOL_Icon"s (16 sends now, 17 sends later), and
// no "Send Now" label, so that it is never taken for a forward window.
//
// Sending: recipients are separated by commas. Every recipient that can receive mail gets it at
// once (the log's MailDelivered names only those), the mail goes to the top of the sent mail, and
// mail to the client's own screen name waits online for Automatic AOL. Recipients who cannot
// (Faults::undeliverable, SetUndeliverable, or not a valid address) are named in the "#32770"
// "America Online" alert ("OK"), shown once the mail has been to the host and back (a seeded
// moment between Latencies::undeliverableAlert and undeliverableAlertLatest), never inside the
// click. When nobody received it, answering the alert brings the "AOL Mail" question ("&Yes" keeps
// the mail in Mail Waiting to be Sent, "&No" drops it) and the window closes after the answer.
// Otherwise the window closes after the send latency (with a refused name: with the alert) when
// MailPreferences::closeAfterSent, with the "Your mail has been sent." notice first when
// MailPreferences::confirmSent. WM_CLOSE on a window
// holding an unsent mail asks the "AOL Mail" question the same way.
class Compose {
 public:
  static constexpr int kSignatureIcon = 14;
  static constexpr int kForwardSendIcon = 15;
  static constexpr int kWriteSendIcon = 16;
  static constexpr int kWriteLaterIcon = 17;

  explicit Compose(AolClient& client);

  // Opens a forward window for `original` (folder item `index`), unless one is on its way.
  void OpenForward(Hwnd readWindow, const Mail& original, int index);
  void OpenWriteMail();

  bool Undeliverable(const std::string& name) const;
  void SetUndeliverable(const std::string& name) { undeliverable_.insert(NormalName(name)); }

  // Files a mail that was sent: the sent mail, the online new mail when to the client itself, the
  // log, and the mail count.
  void Delivered(const Mail& mail);

 private:
  struct Draft;
  std::shared_ptr<Draft> Build(const std::string& caption, const std::string& subject, bool forward);
  Mail Read(const Draft& draft) const;
  void Send(const std::shared_ptr<Draft>& draft);
  void SendLater(const std::shared_ptr<Draft>& draft);
  void AskKeep(const std::shared_ptr<Draft>& draft, const std::string& question);
  bool HoldsMail(const Draft& draft) const;

  AolClient& client_;
  ClientCore& core_;
  std::set<std::string> undeliverable_;
  std::set<Hwnd> forwardPending_;  // read windows whose forward window is on its way
};

}  // namespace torvin::sim
