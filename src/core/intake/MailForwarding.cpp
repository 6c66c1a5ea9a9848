#include "intake/MailForwarding.h"

#include <limits>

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
  body += "\r\rDownload The Latest Copy At " + state.DownloadPage + "\r\r" + state.MMessage.Text();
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
  WindowSystem& ws = ctx_.ws();
  const Hwnd list = ctx_.aol.FlashmailList();
  if (list == 0) return {};
  const auto count = ws.SendMessage(list, msg::kListGetCount, 0, 0);
  if (index < 0 || index > count - 1) return {};
  const auto length = ws.SendMessage(list, msg::kListGetTextLen, index, 0);
  const std::string text = ws.SendReadTextMessage(list, msg::kListGetText, index, static_cast<int>(length) + 1);
  const auto firstTab = text.find('\t');
  if (firstTab == std::string::npos) return {};
  const auto secondTab = text.find('\t', firstTab + 1);
  if (secondTab == std::string::npos) return text.substr(firstTab + 1);
  return text.substr(firstTab + 1, secondTab - firstTab - 1);
}

void MailForwarding::PostEscape() { PostKey(ctx_.ws(), ctx_.aol.Frame(), vk::kEscape); }

ForwardResult MailForwarding::GaveUp(WaitOutcome outcome, const char* what) {
  if (!ctx_.aol.IsOnline()) return ForwardResult::SignedOff;
  if (outcome == WaitOutcome::TimedOut) {
    TimeoutReport report;
    report.status = std::string("The ") + what;
    report.logLine = [what] { return std::string("Forwarding a mail: the ") + what + " did not come in time"; };
    ctx_.waiter().TimedOut(report);
  }
  return ForwardResult::Failed;
}

ForwardResult MailForwarding::ForwardMail(const std::string& recipients, const std::string& body) {
  WindowSystem& ws = ctx_.ws();
  Automation& aol = ctx_.aol;
  EventLoop& loop = ctx_.loop;

  // The item was asked to open just before; give the client its time to show it.
  Hwnd read = 0;
  const WaitOutcome readShown = ctx_.waiter().Until(
      [&] { return (read = aol.FindOpenMail()) != 0 || !aol.IsOnline(); }, ctx_.timeouts.windowOpen,
      TimeoutReport::Silent());
  if (read == 0) return GaveUp(readShown, "Read Window");

  loop.PumpEvents();
  PostEscape();
  loop.PumpEvents();

  const Hwnd forwardIcon = NthChild(ws, read, "_AOL_Icon", kForwardIcon);
  if (!aol.IsOnline()) return ForwardResult::SignedOff;
  ClickIcon(ws, forwardIcon);

  // Looked for without pausing; the forward button is pressed again every so many looks.
  Hwnd send = 0;
  bool signedOff = false;
  int looks = 0;
  const WaitOutcome forwardShown = ctx_.waiter().Repeat(
      [&] {
        if (!aol.IsOnline()) return signedOff = true;
        if (++looks >= kLooksBeforeReclick) {
          ClickIcon(ws, forwardIcon);
          looks = 0;
        }
        return (send = aol.FindSendWindow()) != 0;
      },
      {}, ctx_.timeouts.forwardWindow, TimeoutReport::Silent());
  if (signedOff) return ForwardResult::SignedOff;
  if (send == 0) return GaveUp(forwardShown, "Forward Window");

  Hwnd to = 0, subject = 0, text = 0;
  const WaitOutcome ready = ctx_.waiter().Until(
      [&] {
        loop.PumpEvents();
        to = NthChild(ws, send, "_AOL_Edit", 1);
        const Hwnd copy = NthChild(ws, send, "_AOL_Edit", 2);
        subject = NthChild(ws, send, "_AOL_Edit", 3);
        text = FindChildByClass(ws, send, "RICHCNTL");
        const Hwnd icon = FindChildByClass(ws, send, "_AOL_Icon");
        return to && copy && subject && text && icon;
      },
      ctx_.timeouts.windowOpen, TimeoutReport::Silent());
  if (ready != WaitOutcome::Done) return GaveUp(ready, "Forward Window's Fields");

  std::string shortened = GetText(ws, subject);
  if (!shortened.empty()) shortened = CharSubstr(shortened, kForwardPrefixChars);
  ws.SendTextMessage(subject, msg::kSetText, 0, shortened);
  ws.SendTextMessage(to, msg::kSetText, 0, recipients);
  ws.SendTextMessage(text, msg::kSetText, 0, body);

  DrawGreeting();

  // This icon opens a pop-up menu, which runs until it closes: a click sent to it would not come
  // back until then, so the clicks are posted and the Escape behind them closes the menu.
  const Hwnd beforeSend = NthChild(ws, send, "_AOL_Icon", kBeforeSendIcon);
  if (!aol.IsOnline()) return ForwardResult::SignedOff;
  for (int i = 0; i < kClicks; ++i) PostClick(ws, beforeSend);
  PostEscape();

  if (!ctx_.state.chatQueue.Empty()) {
    const std::string line = ctx_.state.chatQueue.First();
    aol.ChatSend(line);
  }

  if (!aol.IsOnline()) return ForwardResult::SignedOff;
  ctx_.state.KeptSendWindow = send;
  const Hwnd sendIcon = NthChild(ws, send, "_AOL_Icon", kSendIcon);
  loop.PumpEvents();
  for (int i = 0; i < kClicks; ++i) ClickIcon(ws, sendIcon);

  // The client answers a send once the mail has been to the host and back: the window closes, or
  // the alert names who could not receive it. Looking only once would make "Is Dead!" a matter of
  // luck; a send never answered did not leave.
  if (!aol.AwaitSendOutcome(send, ctx_.timeouts.sendOutcome)) {
    if (!aol.IsOnline()) return ForwardResult::SignedOff;
    // The wait has said what it last saw; the unsent mail's window goes, its question answered.
    ctx_.state.KeptSendWindow = 0;
    aol.CloseMailWindows();
    return ForwardResult::Failed;
  }
  aol.DismissAolAlert();
  QueueNotice();
  aol.CloseMailWindows();
  ctx_.state.AlertAnswered = false;
  if (ctx_.state.Speed > 0) loop.Pause(ctx_.state.Speed);
  ctx_.state.SetStatus(kStatusIdle);
  return ForwardResult::Sent;
}

void MailForwarding::DrawGreeting() {
  const std::vector<std::string> greetings = greetings_ ? greetings_() : std::vector<std::string>{};
  const int n = static_cast<int>(greetings.size());
  if (n < 1) return;
  // Item 0 when the draw gives n, item r otherwise: each has the chance 1/n.
  const int r = random_.RandomNumber(n);
  ctx_.state.Message = greetings[r == n ? 0 : static_cast<std::size_t>(r)];
}

void MailForwarding::QueueNotice() {
  MainState& state = ctx_.state;
  if (!ctx_.menu.EnableNotify.checked || state.ServedNumber.empty()) return;
  std::string notice = state.ServedWho + " [" + StripSpaces(state.ServedNumber) + "] ";
  notice += state.AlertAnswered ? std::string("Is Dead!") : state.Message;
  state.chatQueue.Append(std::move(notice));
}

}  // namespace torvin
