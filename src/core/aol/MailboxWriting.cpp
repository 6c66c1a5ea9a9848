#include <algorithm>
#include <vector>

#include "core/aol/Mailbox.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kWriteMail = "Write Mail";
// Pressed several times in a row: the client may drop a click while it is busy.
constexpr int kSendPresses = 6;
// Mail to the server's own screen name needs the client to settle before and after sending.
constexpr double kSelfMailPause = 5;
// A client that answers again opens the window asked for while it was silent within this.
constexpr Micros kWindowAfterSilence = Seconds(5);

struct WriteMailControls {
  Hwnd window = 0;
  Hwnd to = 0;
  Hwnd subject = 0;
  Hwnd body = 0;
  bool complete = false;
};

bool Contains(const std::vector<Hwnd>& windows, Hwnd window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Every Write Mail window open now. The client closes a sent mail's window only a moment later,
// so a new mail must not be written into one of these.
std::vector<Hwnd> OpenWriteMailWindows(WindowSystem& ws) {
  std::vector<Hwnd> windows;
  const Hwnd mdi = aolwin::Mdi(ws);
  if (mdi == 0) return windows;
  for (Hwnd w = ws.FindChild(mdi, 0, "AOL Child", kWriteMail); w != 0;
       w = ws.FindChild(mdi, w, "AOL Child", kWriteMail)) {
    windows.push_back(w);
  }
  return windows;
}

// The Write Mail window with its three edits, body, combo box and first icon; a window of
// `earlier` is passed over.
WriteMailControls LookUpWriteMail(WindowSystem& ws, const std::vector<Hwnd>& earlier = {}) {
  WriteMailControls c;
  for (Hwnd w : OpenWriteMailWindows(ws)) {
    if (!Contains(earlier, w)) {
      c.window = w;
      break;
    }
  }
  if (c.window == 0) return c;
  c.to = NthChild(ws, c.window, "_AOL_Edit", 1);
  const Hwnd copy = NthChild(ws, c.window, "_AOL_Edit", 2);
  c.subject = NthChild(ws, c.window, "_AOL_Edit", 3);
  c.body = aolwin::Child(ws, c.window, "RICHCNTL");
  const Hwnd combo = aolwin::Child(ws, c.window, "_AOL_Combobox");
  const Hwnd icon = aolwin::Child(ws, c.window, "_AOL_Icon");
  c.complete = c.to && copy && c.subject && c.body && combo && icon;
  return c;
}

// Types the recipient, the subject and the body, letting the client catch up after each.
void FillWriteMail(WindowSystem& ws, EventLoop& loop, const WriteMailControls& controls, const std::string& recipient,
                   const std::string& subject, const std::string& body) {
  ws.SendTextMessage(controls.to, msg::kSetText, 0, recipient);
  loop.PumpEvents();
  ws.SendTextMessage(controls.subject, msg::kSetText, 0, subject);
  loop.PumpEvents();
  ws.SendTextMessage(controls.body, msg::kSetText, 0, body);
  loop.PumpEvents();
}
}  // namespace

Mailbox::MailOutcome Mailbox::WriteMail(const std::string& recipient, const std::string& subject,
                                        const std::string& body, const std::function<void()>& pressing) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  const std::vector<Hwnd> earlier = OpenWriteMailWindows(ws);
  PostClick(ws, windows_.ToolbarIcon(2));
  loop.PumpEvents();

  WriteMailControls controls;
  bool signedOff = false;
  const bool ready = ctx_.Repeat(
      "Write Mail", ctx_.timeouts().windowOpen,
      [&] {
        loop.PumpEvents();
        if (!windows_.IsOnline()) return signedOff = true;
        controls = LookUpWriteMail(ws, earlier);
        return controls.complete;
      },
      [&] { return ctx_.Describe(controls.window); });
  if (!ready || signedOff) return MailOutcome::NotSent;

  FillWriteMail(ws, loop, controls, recipient, subject, body);

  if (windows_.GetUser() == recipient) loop.Pause(kSelfMailPause);
  const Hwnd send = NthChild(ws, controls.window, "_AOL_Icon", 16);
  if (!windows_.IsOnline()) return MailOutcome::NotSent;
  // Posted: the client may answer a press with a box of its own ("You must specify at least one
  // recipient."), which runs until it is answered; a sent press would not come back until then.
  if (pressing) pressing();
  for (int i = 0; i < kSendPresses; ++i) PostClick(ws, send);
  if (windows_.GetUser() == recipient) loop.Pause(kSelfMailPause);
  // The client closes the window once the mail has gone; until then it has not. Its alert, when
  // the recipient cannot receive mail, ends the wait too: that mail never leaves. A closing window
  // is hidden first and may linger a moment before it is gone: hidden is closed.
  const bool answered = AwaitSendOutcome(controls.window, ctx_.timeouts().sendOutcome);
  const MailOutcome outcome = !answered && windows_.IsOnline()       ? SettleUnansweredSend(controls.window)
                              : !answered                            ? MailOutcome::Unknown
                              : !ws.IsWindowVisible(controls.window) ? MailOutcome::Sent
                              : AlertShows()                         ? MailOutcome::Refused
                                                                     : MailOutcome::NotSent;
  // A client that never answered again is left alone: closing its window now could still stop a
  // mail that is on its way, or be taken for something else once it wakes.
  if (outcome == MailOutcome::Unknown) return outcome;

  PostKey(ws, windows_.Frame(), vk::kEscape);
  const Hwnd after = NthChild(ws, controls.window, "_AOL_Icon", 17);
  loop.PumpEvents();
  if (!windows_.IsOnline()) {
    // The window of a client whose program has gone has gone with it, which is no answer.
    return outcome == MailOutcome::Sent && windows_.Frame() == 0 ? MailOutcome::Unknown : outcome;
  }
  for (int i = 0; i < kSendPresses; ++i) ClickIcon(ws, after);
  CloseMailWindows();
  return outcome;
}

void Mailbox::CloseWindowsLeftOpen() {
  if (!windows_.IsOnline()) return;
  const std::vector<Hwnd> writing = OpenWriteMailWindows(ctx_.ws());
  if (writing.empty() && windows_.FindSendWindow() == 0 && windows_.FindOpenMail() == 0) return;
  KeepSendWindow(0);
  for (Hwnd window : writing) CloseWindow(ctx_.ws(), window);
  CloseMailWindows(kLeavingCloseLimit);
}

Mailbox::MailOutcome Mailbox::WriteListMail(const std::string& recipient, const std::string& subject,
                                            const std::string& body) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  PostClick(ws, windows_.ToolbarIcon(2));
  loop.PumpEvents();
  if (!windows_.IsOnline()) return MailOutcome::NotSent;

  WriteMailControls controls;
  const bool ready = ctx_.Repeat(
      "Write Mail", ctx_.timeouts().windowOpen,
      [&] {
        loop.PumpEvents();
        controls = LookUpWriteMail(ws);
        return controls.complete;
      },
      [&] { return ctx_.Describe(controls.window); });
  if (!ready) {
    // A silent client opens the window once it answers again: it is closed, nothing written in it.
    if (windows_.IsOnline() && ctx_.AwaitAnswer(ctx_.timeouts().clientAnswer)) {
      ctx_.waiter().Until([&] { return !OpenWriteMailWindows(ws).empty(); }, kWindowAfterSilence,
                          TimeoutReport::Silent());
      for (Hwnd window : OpenWriteMailWindows(ws)) CloseWindow(ws, window);
      CloseMailWindows();
    }
    return MailOutcome::NotSent;
  }

  FillWriteMail(ws, loop, controls, recipient, subject, body);

  // Pressed until the client has taken the mail and closed the window.
  const Hwnd send = NthChild(ws, controls.window, "_AOL_Icon", 16);
  bool signedOff = false;
  const bool taken = ctx_.Repeat(
      "Write Mail To Be Taken", ctx_.timeouts().mailTaken,
      [&] {
        if (!windows_.IsOnline()) return signedOff = true;
        // The window written into, not any Write Mail window: one that a client silent a moment
        // before opens late, for a click it had not handled, holds no list and stays open.
        const bool open = windows_.MdiChild(kWriteMail) == controls.window;
        PostClick(ws, send);
        loop.Pause(0.2);
        return !open;
      },
      [&] { return "the Write Mail window still open " + ctx_.Describe(controls.window); });
  if (signedOff) return MailOutcome::NotSent;
  if (taken) return MailOutcome::Sent;
  return SettleUnansweredSend(controls.window);
}

}  // namespace torvin
