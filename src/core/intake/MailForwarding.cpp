#include "intake/MailForwarding.h"

#include <limits>

#include "control/ChatLines.h"
#include "intake/RequestQueues.h"
#include "util/Text.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr int kForwardIcon = 8;      // of the read window
constexpr int kBeforeSendIcon = 14;  // of the forward window, pressed five times before Escape
constexpr int kSendIcon = 15;        // of the forward window
constexpr int kClicks = 5;
constexpr int kLooksBeforeReclick = 1000;
constexpr std::size_t kForwardPrefixChars = 5;  // "Fwd: "
}  // namespace

std::string MailBody(const MainState& state, std::string_view titleTail, std::string_view trailer) {
  std::string body = "\r" + state.Ascii + kMailTitle;
  body += titleTail;
  body += "\r\r";
  // Without a download page, no address is named.
  if (!state.DownloadPage.empty()) body += "Download The Latest Copy At " + state.DownloadPage + "\r\r";
  body += state.MMessage.Text();
  if (!trailer.empty()) {
    body += "\r\r";
    body += trailer;
  }
  return body;
}

int RandomNumbers::RandomNumber(int n) {
  if (n <= 1) return 1;
  // Rejection keeps every value equally likely and the sequence the same on every platform.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw = 0;
  do {
    draw = generator_();
  } while (draw >= limit);
  return static_cast<int>(draw % range) + 1;
}

MailForwarding::MailForwarding(ServerContext& ctx, RandomNumbers& random,
                               std::function<std::vector<std::string>()> greetings)
    : ctx_(ctx), random_(random), greetings_(std::move(greetings)) {}

std::string MailForwarding::PrepareMailForSend(int index) {
  ctx_.state.SetStatus(kStatusSendingMail);
  return ctx_.aol.mailbox.FlashmailSubject(index);
}

void MailForwarding::PostEscape() { PostKey(ctx_.ws(), ctx_.aol.windows.Frame(), vk::kEscape); }

ForwardResult MailForwarding::GaveUp(WaitOutcome outcome, const char* what) {
  if (!ctx_.aol.windows.IsOnline()) return ForwardResult::SignedOff;
  if (outcome == WaitOutcome::TimedOut) {
    TimeoutReport report;
    report.status = std::string("The ") + what;
    report.logLine = [what] { return std::string("Forwarding a mail: the ") + what + " did not come in time"; };
    ctx_.waiter().TimedOut(report);
  }
  return ForwardResult::Failed;
}

Forwarded MailForwarding::ForwardMail(const ForwardRequest& mail, EventLoop::Settling& settling) {
  ForwardWindows windows;
  if (const StepEnd end = AwaitReadWindow(windows, mail.subject)) return {*end, {}};
  if (const StepEnd end = PressForward(windows)) return {*end, {}};
  if (const StepEnd end = AwaitForwardWindow(windows)) return {*end, {}};
  if (const StepEnd end = AwaitForwardFields(windows, mail.subject)) return {*end, {}};
  std::string greeting = FillForward(windows, mail.recipients, mail.body);
  if (const StepEnd end = PressBeforeSend(windows)) return {*end, {}};
  SayNextChatLine();
  if (const StepEnd end = Send(windows, settling)) return {*end, {}};
  return {Finish() ? ForwardResult::Dead : ForwardResult::Sent, std::move(greeting)};
}

void MailForwarding::Announce(const ForwardRequest& mail, const Forwarded& forwarded) {
  if (mail.notice) QueueNotice(*mail.notice, forwarded.result == ForwardResult::Dead, forwarded.greeting);
  if (ctx_.state.Speed > 0) ctx_.loop.Pause(ctx_.state.Speed);
  ctx_.state.SetStatus(kStatusIdle);
}

MailForwarding::StepEnd MailForwarding::AwaitReadWindow(ForwardWindows& windows, const std::string& subject) {
  // The item was asked to open just before; give the client its time to show it. A read window
  // is captioned with its mail's subject, which a window just made may not show yet: one captioned
  // with another subject is of an earlier try, and is closed.
  ClientWindows& client = ctx_.aol.windows;
  WindowSystem& ws = ctx_.ws();
  const WaitOutcome shown = ctx_.waiter().Until(
      [&] {
        if (!client.IsOnline()) return true;
        const Hwnd read = client.FindOpenMail();
        if (read == 0) return false;
        const std::string caption = GetCaption(ws, read);
        if (caption == subject) {
          windows.read = read;
          return true;
        }
        if (!caption.empty()) CloseWindow(ws, read);
        return false;
      },
      ctx_.timeouts.windowOpen, TimeoutReport::Silent());
  if (windows.read == 0) return GaveUp(shown, "Read Window");
  return std::nullopt;
}

MailForwarding::StepEnd MailForwarding::PressForward(ForwardWindows& windows) {
  WindowSystem& ws = ctx_.ws();
  ctx_.loop.PumpEvents();
  PostEscape();
  ctx_.loop.PumpEvents();
  windows.forwardIcon = NthChild(ws, windows.read, "_AOL_Icon", kForwardIcon);
  if (!ctx_.aol.windows.IsOnline()) return ForwardResult::SignedOff;
  ClickIcon(ws, windows.forwardIcon);
  return std::nullopt;
}

MailForwarding::StepEnd MailForwarding::AwaitForwardWindow(ForwardWindows& windows) {
  // Looked for without pausing; the forward button is pressed again every so many looks.
  WindowSystem& ws = ctx_.ws();
  ClientWindows& client = ctx_.aol.windows;
  bool signedOff = false;
  int looks = 0;
  const WaitOutcome shown = ctx_.waiter().Repeat(
      [&] {
        if (!client.IsOnline()) return signedOff = true;
        if (++looks >= kLooksBeforeReclick) {
          ClickIcon(ws, windows.forwardIcon);
          looks = 0;
        }
        return (windows.send = client.FindSendWindow()) != 0;
      },
      {}, ctx_.timeouts.forwardWindow, TimeoutReport::Silent());
  if (signedOff) return ForwardResult::SignedOff;
  if (windows.send == 0) return GaveUp(shown, "Forward Window");
  return std::nullopt;
}

MailForwarding::StepEnd MailForwarding::AwaitForwardFields(ForwardWindows& windows, const std::string& subject) {
  WindowSystem& ws = ctx_.ws();
  const Hwnd send = windows.send;
  const WaitOutcome ready = ctx_.waiter().Until(
      [&] {
        ctx_.loop.PumpEvents();
        windows.to = NthChild(ws, send, "_AOL_Edit", 1);
        const Hwnd copy = NthChild(ws, send, "_AOL_Edit", 2);
        windows.subject = NthChild(ws, send, "_AOL_Edit", 3);
        windows.text = FindChildByClass(ws, send, "RICHCNTL");
        const Hwnd icon = FindChildByClass(ws, send, "_AOL_Icon");
        return windows.to && copy && windows.subject && windows.text && icon;
      },
      ctx_.timeouts.windowOpen, TimeoutReport::Silent());
  if (ready != WaitOutcome::Done) return GaveUp(ready, "Forward Window's Fields");
  // The subject field holds the client's forward prefix and the mail's subject.
  if (CharSubstr(GetText(ws, windows.subject), kForwardPrefixChars) != subject) {
    ctx_.log.Write("A forward window of another mail came; it is closed and \"" + subject + "\" is forwarded again");
    CloseWindow(ws, send);
    return ForwardResult::Failed;
  }
  return std::nullopt;
}

std::string MailForwarding::FillForward(const ForwardWindows& windows, const std::string& recipients,
                                        const std::string& body) {
  WindowSystem& ws = ctx_.ws();
  std::string shortened = GetText(ws, windows.subject);
  if (!shortened.empty()) shortened = CharSubstr(shortened, kForwardPrefixChars);
  ws.SendTextMessage(windows.subject, msg::kSetText, 0, shortened);
  ws.SendTextMessage(windows.to, msg::kSetText, 0, recipients);
  ws.SendTextMessage(windows.text, msg::kSetText, 0, body);
  return DrawGreeting();
}

MailForwarding::StepEnd MailForwarding::PressBeforeSend(const ForwardWindows& windows) {
  // This icon opens a pop-up menu, which runs until it closes: a click sent to it would not come
  // back until then, so the clicks are posted and the Escape behind them closes the menu.
  WindowSystem& ws = ctx_.ws();
  const Hwnd beforeSend = NthChild(ws, windows.send, "_AOL_Icon", kBeforeSendIcon);
  if (!ctx_.aol.windows.IsOnline()) return ForwardResult::SignedOff;
  for (int i = 0; i < kClicks; ++i) PostClick(ws, beforeSend);
  PostEscape();
  return std::nullopt;
}

void MailForwarding::SayNextChatLine() {
  if (ctx_.state.chatQueue.Empty()) return;
  SayFirstChatLine(ctx_.state, ctx_.aol.room, ctx_.loop);
}

MailForwarding::StepEnd MailForwarding::Send(const ForwardWindows& windows, EventLoop::Settling& settling) {
  WindowSystem& ws = ctx_.ws();
  Automation& aol = ctx_.aol;
  if (!aol.windows.IsOnline()) return ForwardResult::SignedOff;
  aol.mailbox.KeepSendWindow(windows.send);
  const Hwnd sendIcon = NthChild(ws, windows.send, "_AOL_Icon", kSendIcon);
  ctx_.loop.PumpEvents();
  // Only the alert that answers this send names its recipients dead: one answered earlier, for a
  // find's results or while closing mail windows, was about another mail.
  aol.mailbox.ForgetAlertAnswered();
  settling.Begin();
  for (int i = 0; i < kClicks; ++i) ClickIcon(ws, sendIcon);
  ctx_.record.Left();

  // The client answers a send once the mail has been to the host and back: the window closes, or
  // the alert names who could not receive it. Looking only once would make "Is Dead!" a matter of
  // luck; a send never answered did not leave.
  if (aol.mailbox.AwaitSendOutcome(windows.send, ctx_.timeouts.sendOutcome)) return std::nullopt;
  if (!aol.windows.IsOnline()) return ForwardResult::SignedOff;
  switch (aol.mailbox.SettleUnansweredSend(windows.send)) {
    case Mailbox::MailOutcome::Sent:
    case Mailbox::MailOutcome::Refused:
      ctx_.state.SetStatus(kStatusSendingMail);
      return std::nullopt;
    case Mailbox::MailOutcome::Unknown:
      // The window is left as it is: closing it could still stop a mail on its way.
      aol.mailbox.KeepSendWindow(0);
      return ForwardResult::Unknown;
    case Mailbox::MailOutcome::NotSent:
      if (!aol.windows.IsOnline()) return ForwardResult::SignedOff;
      break;
  }
  // The wait has said what it last saw; the unsent mail's window goes, its question answered.
  aol.mailbox.KeepSendWindow(0);
  aol.mailbox.CloseMailWindows();
  return ForwardResult::Failed;
}

bool MailForwarding::Finish() {
  Mailbox& mailbox = ctx_.aol.mailbox;
  mailbox.DismissAolAlert();
  mailbox.CloseMailWindows();
  return mailbox.TakeAlertAnswered();
}

std::string MailForwarding::DrawGreeting() {
  const std::vector<std::string> greetings = greetings_ ? greetings_() : std::vector<std::string>{};
  const int n = static_cast<int>(greetings.size());
  if (n < 1) return ctx_.state.Message;
  // Item 0 when the draw gives n, item r otherwise: each has the chance 1/n.
  const int r = random_.RandomNumber(n);
  ctx_.state.Message = greetings[r == n ? 0 : static_cast<std::size_t>(r)];
  return ctx_.state.Message;
}

void MailForwarding::QueueNotice(const ForwardNotice& notice, bool dead, const std::string& greeting) {
  if (!ctx_.menu.EnableNotify.checked) return;
  std::string line = notice.requesters + " [" + StripSpaces(notice.number) + "] ";
  line += dead ? std::string("Is Dead!") : greeting;
  ctx_.state.chatQueue.Append(std::move(line));
}

}  // namespace torvin
