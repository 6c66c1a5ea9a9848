#include "core/aol/Mailbox.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
// What the client's alert says when a mail could not be delivered to some of its recipients.
constexpr std::string_view kUndeliverableWords = "could not receive your mail";

struct Dialog {
  Hwnd window = 0;
  Hwnd button = 0;
};

// A top-level "#32770" dialog of that caption and its "Button" of that caption.
Dialog FindDialog(WindowSystem& ws, std::string_view caption, std::string_view button) {
  Dialog d;
  d.window = ws.FindWindow("#32770", caption);
  d.button = aolwin::Child(ws, d.window, "Button", button);
  return d;
}
}  // namespace

bool Mailbox::CloseMailWindows(std::optional<Micros> limit) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  Hwnd send = 0;
  Hwnd read = 0;
  Hwnd no = 0;
  return ctx_.Repeat(
      "Mail Windows To Close", limit.value_or(ctx_.timeouts().closeMailWindows),
      [&] {
        loop.PumpEvents();
        // A client that does not answer closes nothing: asked again and again, it would only
        // find its queue full of requests once it wakes.
        if (!ctx_.Answers()) {
          send = read = no = 0;
          return false;
        }
        windows_.ShrinkToDot(windows_.MdiChild("Status"));
        loop.PumpEvents();
        send = windows_.FindSendWindow();
        if (send != 0 && send != keptSendWindow_) CloseWindow(ws, send);
        read = windows_.FindOpenMail();
        loop.PumpEvents();
        if (read != 0) {
          CloseWindow(ws, read);
          loop.PumpEvents();
        }
        no = FindDialog(ws, "AOL Mail", "&No").button;
        if (no != 0) {
          PressSpace(ws, no);
          loop.PumpEvents();
          loop.Pause(1);
        }
        DismissAolAlert();
        return send == 0 && read == 0 && no == 0;
      },
      [&] {
        std::string seen = ctx_.Answers() ? "" : "AOL not answering; ";
        if (send != 0) {
          seen += (send == keptSendWindow_ ? "the kept send window " : "a send window ") + ctx_.Describe(send) + "; ";
        }
        if (read != 0) seen += "a read-mail window " + ctx_.Describe(read) + "; ";
        if (no != 0) seen += "the \"AOL Mail\" question; ";
        return seen;
      });
}

bool Mailbox::AlertShows() {
  WindowSystem& ws = ctx_.ws();
  // The client's "America Online" box also tells of instant messages switched on or off, a mail
  // without recipients and more: only the words of this alert name a recipient who cannot receive.
  const Dialog alert = FindDialog(ws, "America Online", "OK");
  if (alert.button == 0) return false;
  const Hwnd text = aolwin::Child(ws, alert.window, "Static");
  return GetCaption(ws, text).find(kUndeliverableWords) != std::string::npos;
}

bool Mailbox::AwaitSendOutcome(Hwnd sendWindow, Micros limit) {
  const auto answered = [&] { return !ctx_.ws().IsWindowVisible(sendWindow) || AlertShows(); };
  return ctx_.Repeat(
             "Mail To Be Sent", limit,
             [&] {
               ctx_.loop().PumpEvents();
               return answered() || !windows_.IsOnline();
             },
             [&] { return "the send window still open " + ctx_.Describe(sendWindow); }) &&
         answered();
}

bool Mailbox::TakeAlertAnswered() {
  const bool answered = alertAnswered_;
  alertAnswered_ = false;
  return answered;
}

void Mailbox::DismissAolAlert() {
  WindowSystem& ws = ctx_.ws();
  if (FindDialog(ws, "America Online", "OK").button == 0) return;
  Dialog alert;
  Dialog question;
  ctx_.Repeat(
      "Alerts To Close", ctx_.timeouts().alert,
      [&] {
        ctx_.loop().PumpEvents();
        alert = FindDialog(ws, "America Online", "OK");
        question = FindDialog(ws, "AOL Mail", "&No");
        const bool undeliverable = AlertShows();
        PressSpace(ws, alert.button);
        PressSpace(ws, question.button);
        if (question.button != 0) ctx_.loop().Pause(1);
        if (undeliverable) alertAnswered_ = true;
        return alert.window == 0 && alert.button == 0 && question.window == 0 && question.button == 0;
      },
      [&] { return "the dialogs " + ctx_.Describe(alert.window) + " and " + ctx_.Describe(question.window); });
}

Mailbox::MailOutcome Mailbox::SettleUnansweredSend(Hwnd sendWindow) {
  // A client that answers has had its time to take the mail.
  if (ctx_.Answers()) return MailOutcome::NotSent;
  if (!ctx_.AwaitAnswer(ctx_.timeouts().clientAnswer)) {
    if (windows_.Frame() == 0) return MailOutcome::NotSent;
    ctx_.log().Write(
        "AOL did not answer again after a send; whether the mail left is unknown, and it is not sent again");
    return MailOutcome::Unknown;
  }
  // Back, the client handles what was queued for it: the send, and then its answer to it.
  const bool answered = AwaitSendOutcome(sendWindow, ctx_.timeouts().sendOutcome);
  const MailOutcome outcome = !answered                                ? MailOutcome::NotSent
                              : !ctx_.ws().IsWindowVisible(sendWindow) ? MailOutcome::Sent
                                                                       : MailOutcome::Refused;
  ctx_.log().Write(std::string("AOL answered again after a send: the mail ") +
                   (outcome == MailOutcome::Sent      ? "had left"
                    : outcome == MailOutcome::Refused ? "was refused"
                                                      : "had not left"));
  return outcome;
}

}  // namespace torvin
