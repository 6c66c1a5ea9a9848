#include "core/aol/Mailbox.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr int kForwardIcon = 8;      // of the read window
constexpr int kBeforeSendIcon = 14;  // of the forward window, pressed five times before Escape
constexpr int kSendIcon = 15;        // of the forward window
constexpr int kClicks = 5;
constexpr int kLooksBeforeReclick = 1000;
constexpr std::size_t kForwardPrefixChars = 5;  // "Fwd: "
}  // namespace

// One forward, stage by stage. Each stage either moves the forward to the next one or ends it
// with its result; once the send is pressed the only way on is to a settled result.
class Mailbox::Forwarding {
 public:
  Forwarding(Mailbox& mailbox, const MailToForward& mail, ForwardEvents& events)
      : box_(mailbox),
        ctx_(mailbox.ctx_),
        client_(mailbox.windows_),
        ws_(mailbox.ctx_.ws()),
        mail_(mail),
        events_(events) {}

  ForwardResult Run() {
    ForwardStage stage = ForwardStage::Taken;
    for (;;) {
      switch (stage) {
        case ForwardStage::Taken:
          if (const StepEnd end = OpenForwardWindow()) return *end;
          stage = ForwardStage::WindowOpen;
          break;
        case ForwardStage::WindowOpen:
          if (const StepEnd end = Fill()) return *end;
          stage = ForwardStage::Filled;
          break;
        case ForwardStage::Filled:
          if (const StepEnd end = PressSend()) return *end;
          stage = ForwardStage::SendPressed;
          break;
        case ForwardStage::SendPressed:
        case ForwardStage::Settled:
          return Settle();
      }
    }
  }

 private:
  // The client's windows of the forward, as its stages find them.
  struct Windows {
    Hwnd read = 0;         // the read-mail window of the mail
    Hwnd forwardIcon = 0;  // its forward icon
    Hwnd send = 0;         // the forward window, where the mail is written and sent
    Hwnd to = 0;
    Hwnd subject = 0;
    Hwnd text = 0;
  };
  // What a stage before the press leaves: nothing when the forward goes on, else how it ends.
  using StepEnd = std::optional<ForwardResult>;

  // Taken -> WindowOpen: the mail's read window, its forward icon pressed, the forward window.
  StepEnd OpenForwardWindow() {
    if (const StepEnd end = AwaitReadWindow()) return end;
    if (const StepEnd end = PressForward()) return end;
    return AwaitForwardWindow();
  }
  // WindowOpen -> Filled: the fields written once they are all there.
  StepEnd Fill() {
    if (const StepEnd end = AwaitForwardFields()) return end;
    std::string shortened = GetText(ws_, windows_.subject);
    if (!shortened.empty()) shortened = CharSubstr(shortened, kForwardPrefixChars);
    // A window the server wrote itself before holds the subject alone.
    if (shortened != mail_.subject) shortened = mail_.subject;
    ws_.SendTextMessage(windows_.subject, msg::kSetText, 0, shortened);
    ws_.SendTextMessage(windows_.to, msg::kSetText, 0, mail_.recipients);
    ws_.SendTextMessage(windows_.text, msg::kSetText, 0, mail_.body);
    events_.Filled();
    return std::nullopt;
  }
  // Filled -> SendPressed: the icon before the send, a chat line, the press on the record, the send.
  StepEnd PressSend();
  // SendPressed -> Settled.
  ForwardResult Settle();

  StepEnd AwaitReadWindow();
  // Closes whatever the read window opened over it and presses its forward icon.
  StepEnd PressForward();
  StepEnd AwaitForwardWindow();
  // A forward window of another mail is closed and the forward has Failed. One of this mail that
  // the server wrote itself before a sign-off cut it short is its own, and is used again.
  StepEnd AwaitForwardFields();
  // SignedOff when the client is signed off, else Failed, saying that `what` did not come when
  // the wait for it ran out (and nothing when the program is ending).
  ForwardResult GaveUp(WaitOutcome outcome, const char* what);
  void PostEscape() { PostKey(ws_, client_.Frame(), vk::kEscape); }
  // Answers the client's alert and closes the mail windows: Dead when the alert named a recipient
  // who cannot receive mail, else Sent.
  ForwardResult Finish();

  Mailbox& box_;
  ClientContext& ctx_;
  ClientWindows& client_;
  WindowSystem& ws_;
  const MailToForward& mail_;
  ForwardEvents& events_;
  Windows windows_;
};

ForwardResult Mailbox::Forward(const MailToForward& mail, ForwardEvents& events) {
  return Forwarding(*this, mail, events).Run();
}

ForwardResult Mailbox::Forwarding::GaveUp(WaitOutcome outcome, const char* what) {
  if (!client_.IsOnline()) return ForwardResult::SignedOff;
  if (outcome == WaitOutcome::TimedOut) {
    TimeoutReport report;
    report.status = std::string("The ") + what;
    report.logLine = [what] { return std::string("Forwarding a mail: the ") + what + " did not come in time"; };
    ctx_.waiter().TimedOut(report);
  }
  return ForwardResult::Failed;
}

Mailbox::Forwarding::StepEnd Mailbox::Forwarding::AwaitReadWindow() {
  // The item was asked to open just before; give the client its time to show it. A read window
  // is captioned with its mail's subject, which a window just made may not show yet: one captioned
  // with another subject is of an earlier try, and is closed.
  const WaitOutcome shown = ctx_.waiter().Until(
      [&] {
        if (!client_.IsOnline()) return true;
        const Hwnd read = client_.FindOpenMail();
        if (read == 0) return false;
        const std::string caption = GetCaption(ws_, read);
        if (caption == mail_.subject) {
          windows_.read = read;
          return true;
        }
        if (!caption.empty()) CloseWindow(ws_, read);
        return false;
      },
      ctx_.timeouts().windowOpen, TimeoutReport::Silent());
  if (windows_.read == 0) return GaveUp(shown, "Read Window");
  return std::nullopt;
}

Mailbox::Forwarding::StepEnd Mailbox::Forwarding::PressForward() {
  ctx_.loop().PumpEvents();
  PostEscape();
  ctx_.loop().PumpEvents();
  windows_.forwardIcon = NthChild(ws_, windows_.read, "_AOL_Icon", kForwardIcon);
  if (!client_.IsOnline()) return ForwardResult::SignedOff;
  ClickIcon(ws_, windows_.forwardIcon);
  return std::nullopt;
}

Mailbox::Forwarding::StepEnd Mailbox::Forwarding::AwaitForwardWindow() {
  // Looked for without pausing; the forward button is pressed again every so many looks.
  bool signedOff = false;
  int looks = 0;
  const WaitOutcome shown = ctx_.waiter().Repeat(
      [&] {
        if (!client_.IsOnline()) return signedOff = true;
        if (++looks >= kLooksBeforeReclick) {
          ClickIcon(ws_, windows_.forwardIcon);
          looks = 0;
        }
        return (windows_.send = client_.FindSendWindow()) != 0;
      },
      {}, ctx_.timeouts().forwardWindow, TimeoutReport::Silent());
  if (signedOff) return ForwardResult::SignedOff;
  if (windows_.send == 0) return GaveUp(shown, "Forward Window");
  return std::nullopt;
}

Mailbox::Forwarding::StepEnd Mailbox::Forwarding::AwaitForwardFields() {
  const Hwnd send = windows_.send;
  const WaitOutcome ready = ctx_.waiter().Until(
      [&] {
        ctx_.loop().PumpEvents();
        windows_.to = NthChild(ws_, send, "_AOL_Edit", 1);
        const Hwnd copy = NthChild(ws_, send, "_AOL_Edit", 2);
        windows_.subject = NthChild(ws_, send, "_AOL_Edit", 3);
        windows_.text = FindChildByClass(ws_, send, "RICHCNTL");
        const Hwnd icon = FindChildByClass(ws_, send, "_AOL_Icon");
        return windows_.to && copy && windows_.subject && windows_.text && icon;
      },
      ctx_.timeouts().windowOpen, TimeoutReport::Silent());
  if (ready != WaitOutcome::Done) return GaveUp(ready, "Forward Window's Fields");
  // The subject field holds the client's forward prefix and the mail's subject; in a window the
  // server already wrote, the subject alone.
  const std::string field = GetText(ws_, windows_.subject);
  if (CharSubstr(field, kForwardPrefixChars) != mail_.subject && field != mail_.subject) {
    ctx_.log().Write("A forward window of another mail came; it is closed and \"" + mail_.subject +
                     "\" is forwarded again");
    CloseWindow(ws_, send);
    return ForwardResult::Failed;
  }
  return std::nullopt;
}

Mailbox::Forwarding::StepEnd Mailbox::Forwarding::PressSend() {
  // The icon before the send opens a pop-up menu, which runs until it closes: a click sent to it
  // would not come back until then, so the clicks are posted and the Escape behind them closes it.
  const Hwnd beforeSend = NthChild(ws_, windows_.send, "_AOL_Icon", kBeforeSendIcon);
  if (!client_.IsOnline()) return ForwardResult::SignedOff;
  for (int i = 0; i < kClicks; ++i) PostClick(ws_, beforeSend);
  PostEscape();
  events_.WhileOpen();

  if (!client_.IsOnline()) return ForwardResult::SignedOff;
  box_.KeepSendWindow(windows_.send);
  const Hwnd sendIcon = NthChild(ws_, windows_.send, "_AOL_Icon", kSendIcon);
  ctx_.loop().PumpEvents();
  // Only the alert that answers this send names its recipients dead: one answered earlier, for a
  // find's results or while closing mail windows, was about another mail.
  box_.ForgetAlertAnswered();
  events_.SendPressing();
  for (int i = 0; i < kClicks; ++i) ClickIcon(ws_, sendIcon);
  return std::nullopt;
}

ForwardResult Mailbox::Forwarding::Settle() {
  // The client answers a send once the mail has been to the host and back: the window closes, or
  // the alert names who could not receive it. Looking only once would make "Is Dead!" a matter of
  // luck.
  if (box_.AwaitSendOutcome(windows_.send, ctx_.timeouts().sendOutcome)) return Finish();
  // Signed off before its answer, the client may have taken the mail: nobody can tell.
  if (!client_.IsOnline()) {
    box_.KeepSendWindow(0);
    return ForwardResult::Unknown;
  }
  switch (box_.SettleUnansweredSend(windows_.send)) {
    case MailOutcome::Sent:
    case MailOutcome::Refused:
      ctx_.window().SetStatus(Activity::SendingMail);
      return Finish();
    case MailOutcome::Unknown:
      // The window is left as it is: closing it could still stop a mail on its way.
      box_.KeepSendWindow(0);
      return ForwardResult::Unknown;
    case MailOutcome::NotSent:
      break;
  }
  box_.KeepSendWindow(0);
  if (!client_.IsOnline()) return ForwardResult::Unknown;
  // The wait has said what it last saw; the unsent mail's window goes, its question answered.
  box_.CloseMailWindows();
  return ForwardResult::NotSent;
}

ForwardResult Mailbox::Forwarding::Finish() {
  box_.DismissAolAlert();
  const bool closed = box_.CloseMailWindows();
  const bool dead = box_.TakeAlertAnswered();
  // The send window of a client whose program has gone has gone with it, which is no answer: the
  // closing of the mail windows, which cannot close them then, tells.
  if (!closed && client_.Frame() == 0) return ForwardResult::Unknown;
  return dead ? ForwardResult::Dead : ForwardResult::Sent;
}

}  // namespace torvin
