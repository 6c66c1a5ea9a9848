#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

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
  if (d.window != 0) d.button = ws.FindChild(d.window, 0, "Button", button);
  return d;
}
}  // namespace

void Automation::CloseMailWindows(std::optional<Micros> limit) {
  Hwnd send = 0;
  Hwnd read = 0;
  Hwnd no = 0;
  Repeat(
      "Mail Windows To Close", limit.value_or(timeouts_.closeMailWindows),
      [&] {
        loop_.PumpEvents();
        // A client that does not answer closes nothing: asked again and again, it would only
        // find its queue full of requests once it wakes.
        if (!Answers()) {
          send = read = no = 0;
          return false;
        }
        ShrinkToDot(MdiChild("Status"));
        loop_.PumpEvents();
        send = FindSendWindow();
        if (send != 0 && send != keptSendWindow_) CloseWindow(ws_, send);
        read = FindOpenMail();
        loop_.PumpEvents();
        if (read != 0) {
          CloseWindow(ws_, read);
          loop_.PumpEvents();
        }
        no = FindDialog(ws_, "AOL Mail", "&No").button;
        if (no != 0) {
          PressSpace(ws_, no);
          loop_.PumpEvents();
          loop_.Pause(1);
        }
        DismissAolAlert();
        return send == 0 && read == 0 && no == 0;
      },
      [&] {
        std::string seen = Answers() ? "" : "AOL not answering; ";
        if (send != 0) seen += (send == keptSendWindow_ ? "the kept send window " : "a send window ") + Describe(send) + "; ";
        if (read != 0) seen += "a read-mail window " + Describe(read) + "; ";
        if (no != 0) seen += "the \"AOL Mail\" question; ";
        return seen;
      });
}

bool Automation::AlertShows() {
  // The client's "America Online" box also tells of instant messages switched on or off, a mail
  // without recipients and more: only the words of this alert name a recipient who cannot receive.
  const Dialog alert = FindDialog(ws_, "America Online", "OK");
  if (alert.button == 0) return false;
  const Hwnd text = ws_.FindChild(alert.window, 0, "Static", std::nullopt);
  return GetCaption(ws_, text).find(kUndeliverableWords) != std::string::npos;
}

bool Automation::AwaitSendOutcome(Hwnd sendWindow, Micros limit) {
  const auto answered = [&] { return !ws_.IsWindowVisible(sendWindow) || AlertShows(); };
  return Repeat(
             "Mail To Be Sent", limit,
             [&] {
               loop_.PumpEvents();
               return answered() || !IsOnline();
             },
             [&] { return "the send window still open " + Describe(sendWindow); }) &&
         answered();
}

bool Automation::TakeAlertAnswered() {
  const bool answered = alertAnswered_;
  alertAnswered_ = false;
  return answered;
}

void Automation::DismissAolAlert() {
  if (FindDialog(ws_, "America Online", "OK").button == 0) return;
  Dialog alert;
  Dialog question;
  Repeat(
      "Alerts To Close", timeouts_.alert,
      [&] {
        loop_.PumpEvents();
        alert = FindDialog(ws_, "America Online", "OK");
        question = FindDialog(ws_, "AOL Mail", "&No");
        const bool undeliverable = AlertShows();
        PressSpace(ws_, alert.button);
        PressSpace(ws_, question.button);
        if (question.button != 0) loop_.Pause(1);
        if (undeliverable) alertAnswered_ = true;
        return alert.window == 0 && alert.button == 0 && question.window == 0 && question.button == 0;
      },
      [&] { return "the dialogs " + Describe(alert.window) + " and " + Describe(question.window); });
}

}  // namespace torvin
