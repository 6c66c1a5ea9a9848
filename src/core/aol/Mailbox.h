#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/aol/ClientContext.h"
#include "core/aol/ClientWindows.h"
#include "core/aol/Forward.h"

namespace torvin {

// The client's mail: the flashmail folder read and opened, mails written and sent and what became
// of them, the mail windows and the client's questions about them closed, and the housekeeping of
// the mail lists. It keeps the send window that closing leaves open and whether the undeliverable
// alert was answered.
class Mailbox {
 public:
  Mailbox(ClientContext& context, ClientWindows& windows) : ctx_(context), windows_(windows) {}

  Hwnd FlashmailWindow();  // "AOL Child" captioned exactly "Incoming/Saved Mail"
  Hwnd FlashmailList();    // its "_AOL_Tree"
  // The flashmail folder's items as it stands now: how many, and each one's subject read when
  // asked (one call to the client each), so that the caller may handle events in between.
  class FolderSubjects {
   public:
    FolderSubjects(WindowSystem& ws, Hwnd list, int count) : ws_(ws), list_(list), count_(count) {}
    int Count() const { return count_; }
    std::string Subject(int index) const;

   private:
    WindowSystem& ws_;
    Hwnd list_;
    int count_;
  };
  FolderSubjects FlashmailSubjects();
  std::string FlashmailSubject(int index);
  void OpenFlashmailItem(int index);
  static std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement);

  // Sent once the client has taken the mail (its Write Mail window closed after the send);
  // Refused when the client answered the send with its alert (the recipient cannot receive mail,
  // so a new try would be refused too); NotSent when it was never written or never left for any
  // other reason; Unknown when the client stopped answering after the send was pressed and did not
  // answer again in time, so that the mail may or may not have left: it must not be sent again
  // blindly. Only a new Write Mail window is ever written into. `pressing`, when given, is called
  // just before the send is pressed; from then on the outcome is never NotSent for a client that
  // signed off: it may have taken the mail, so the outcome is Unknown.
  enum class MailOutcome { Sent, Refused, NotSent, Unknown };
  MailOutcome WriteMail(const std::string& recipient, const std::string& subject, const std::string& body,
                        const std::function<void()>& pressing = {});
  // Forwards the flashmail item being opened in a read window as `mail` says, through its stages
  // (ForwardStage), telling `events` as it passes them; answers the client's alert when it cannot
  // deliver and closes the mail windows. Only a read window and a forward window of `mail.subject`
  // are used: a window of another mail, come late from an earlier try, is closed, never sent in
  // its place. Once `events.SendPressing` has been told, the result is a settled one
  // (SendWasPressed): see docs/adr/0011-a-send-pressed-is-never-pressed-again.md.
  ForwardResult Forward(const MailToForward& mail, ForwardEvents& events);
  // A mail of the catalogue to the server itself: Sent once the client has taken it (its Write
  // Mail window closed after the send). The windows a silent client opens for it once it answers
  // again are closed.
  MailOutcome WriteListMail(const std::string& recipient, const std::string& subject, const std::string& body);
  // Closes the read-mail and send windows (all but a kept send window) and answers the client's
  // questions about them, within `limit` (default `timeouts.closeMailWindows`). Whether they went.
  bool CloseMailWindows(std::optional<Micros> limit = std::nullopt);
  // For a program that is ending: the mail windows an unfinished operation left open in the
  // client, the kept send window too, closed within a few seconds.
  void CloseWindowsLeftOpen();
  // Answers the client's "America Online" boxes; only the undeliverable alert among them is
  // noted as answered, until TakeAlertAnswered asks.
  void DismissAolAlert();
  // Whether the undeliverable alert was answered since the last asking; asking forgets it.
  bool TakeAlertAnswered();
  // Forgets an undeliverable alert answered before now, so that only one answered later counts.
  void ForgetAlertAnswered() { alertAnswered_ = false; }
  // The send window that CloseMailWindows leaves open (the forward being sent, or the Write Mail
  // window kept for the next mail); 0: none is kept.
  void KeepSendWindow(Hwnd window) { keptSendWindow_ = window; }
  // Whether the client's undeliverable alert shows: the "America Online" box that says some
  // recipients could not receive the mail, told from the client's other boxes by its words.
  bool AlertShows();
  // The client's answer to the send just pressed in `sendWindow`: true once that window has closed
  // or the "America Online" alert shows; false when the client signed off or `limit` ran out first
  // (the mail never left).
  bool AwaitSendOutcome(Hwnd sendWindow, Micros limit);
  // What became of a mail whose send, pressed in `sendWindow`, the client did not answer in time.
  // A client that answers was given its time: NotSent. One that has stopped answering is waited
  // for (`timeouts.clientAnswer`) and then asked again: Sent when the window has gone, Refused
  // when the alert shows, NotSent when the window still waits; Unknown when it never answered.
  MailOutcome SettleUnansweredSend(Hwnd sendWindow);

  // Housekeeping: empties the mail waiting to be sent and the sent mail, and shrinks the mail
  // windows the client keeps (flashmail, read mail, forward, Write Mail) to dots.
  void ClearMailWaiting();
  void DeleteSentMail();
  void ShrinkMailWindows();

 private:
  // Presses a list's delete icon until a pass reads the list empty.
  bool DeleteUntilEmpty(const char* what, Hwnd list, Hwnd deleteIcon);
  // Shrinks a mail window to a dot, runs the frame menu item that follows and pauses.
  void ShrinkMailWindow(Hwnd window);

  class Forwarding;

  static constexpr Micros kLeavingCloseLimit = Seconds(5);

  ClientContext& ctx_;
  ClientWindows& windows_;
  Hwnd keptSendWindow_ = 0;
  bool alertAnswered_ = false;
};

}  // namespace torvin
