#include <algorithm>
#include <vector>

#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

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
std::vector<Hwnd> OpenWriteMailWindows(Automation& aol) {
  std::vector<Hwnd> windows;
  const Hwnd mdi = aol.Mdi();
  if (mdi == 0) return windows;
  for (Hwnd w = aol.ws().FindChild(mdi, 0, "AOL Child", kWriteMail); w != 0;
       w = aol.ws().FindChild(mdi, w, "AOL Child", kWriteMail)) {
    windows.push_back(w);
  }
  return windows;
}

// The Write Mail window with its three edits, body, combo box and first icon; a window of
// `earlier` is passed over.
WriteMailControls LookUpWriteMail(Automation& aol, const std::vector<Hwnd>& earlier = {}) {
  WindowSystem& ws = aol.ws();
  WriteMailControls c;
  for (Hwnd w : OpenWriteMailWindows(aol)) {
    if (!Contains(earlier, w)) {
      c.window = w;
      break;
    }
  }
  if (c.window == 0) return c;
  c.to = NthChild(ws, c.window, "_AOL_Edit", 1);
  const Hwnd copy = NthChild(ws, c.window, "_AOL_Edit", 2);
  c.subject = NthChild(ws, c.window, "_AOL_Edit", 3);
  c.body = ws.FindChild(c.window, 0, "RICHCNTL", std::nullopt);
  const Hwnd combo = ws.FindChild(c.window, 0, "_AOL_Combobox", std::nullopt);
  const Hwnd icon = ws.FindChild(c.window, 0, "_AOL_Icon", std::nullopt);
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

Automation::MailOutcome Automation::WriteMail(const std::string& recipient, const std::string& subject, const std::string& body) {
  const std::vector<Hwnd> earlier = OpenWriteMailWindows(*this);
  PostClick(ws_, ToolbarIcon(2));
  loop_.PumpEvents();

  WriteMailControls controls;
  bool signedOff = false;
  const bool ready = Repeat(
      "Write Mail", timeouts_.windowOpen,
      [&] {
        loop_.PumpEvents();
        if (!IsOnline()) return signedOff = true;
        controls = LookUpWriteMail(*this, earlier);
        return controls.complete;
      },
      [&] { return Describe(controls.window); });
  if (!ready || signedOff) return MailOutcome::NotSent;

  FillWriteMail(ws_, loop_, controls, recipient, subject, body);

  if (GetUser() == recipient) loop_.Pause(kSelfMailPause);
  const Hwnd send = NthChild(ws_, controls.window, "_AOL_Icon", 16);
  if (!IsOnline()) return MailOutcome::NotSent;
  // Posted: the client may answer a press with a box of its own ("You must specify at least one
  // recipient."), which runs until it is answered; a sent press would not come back until then.
  for (int i = 0; i < kSendPresses; ++i) PostClick(ws_, send);
  if (GetUser() == recipient) loop_.Pause(kSelfMailPause);
  // The client closes the window once the mail has gone; until then it has not. Its alert, when
  // the recipient cannot receive mail, ends the wait too: that mail never leaves. A closing window
  // is hidden first and may linger a moment before it is gone: hidden is closed.
  const bool answered = AwaitSendOutcome(controls.window, timeouts_.sendOutcome);
  const MailOutcome outcome = !answered && IsOnline()                ? SettleUnansweredSend(controls.window)
                              : !answered                             ? MailOutcome::NotSent
                              : !ws_.IsWindowVisible(controls.window) ? MailOutcome::Sent
                              : AlertShows()                          ? MailOutcome::Refused
                                                                      : MailOutcome::NotSent;
  // A client that never answered again is left alone: closing its window now could still stop a
  // mail that is on its way, or be taken for something else once it wakes.
  if (outcome == MailOutcome::Unknown) return outcome;

  PostKey(ws_, Frame(), vk::kEscape);
  const Hwnd after = NthChild(ws_, controls.window, "_AOL_Icon", 17);
  loop_.PumpEvents();
  if (!IsOnline()) return outcome;
  for (int i = 0; i < kSendPresses; ++i) ClickIcon(ws_, after);
  CloseMailWindows();
  return outcome;
}

void Automation::CloseWindowsLeftOpen() {
  if (!IsOnline()) return;
  const std::vector<Hwnd> writing = OpenWriteMailWindows(*this);
  if (writing.empty() && FindSendWindow() == 0 && FindOpenMail() == 0) return;
  KeepSendWindow(0);
  for (Hwnd window : writing) CloseWindow(ws_, window);
  CloseMailWindows(kLeavingCloseLimit);
}

Automation::MailOutcome Automation::WriteListMail(const std::string& recipient, const std::string& subject,
                                                  const std::string& body) {
  PostClick(ws_, ToolbarIcon(2));
  loop_.PumpEvents();
  if (!IsOnline()) return MailOutcome::NotSent;

  WriteMailControls controls;
  const bool ready = Repeat(
      "Write Mail", timeouts_.windowOpen,
      [&] {
        loop_.PumpEvents();
        controls = LookUpWriteMail(*this);
        return controls.complete;
      },
      [&] { return Describe(controls.window); });
  if (!ready) {
    // A silent client opens the window once it answers again: it is closed, nothing written in it.
    if (IsOnline() && AwaitAnswer(timeouts_.clientAnswer)) {
      waiter_.Until([&] { return !OpenWriteMailWindows(*this).empty(); }, kWindowAfterSilence, TimeoutReport::Silent());
      for (Hwnd window : OpenWriteMailWindows(*this)) CloseWindow(ws_, window);
      CloseMailWindows();
    }
    return MailOutcome::NotSent;
  }

  FillWriteMail(ws_, loop_, controls, recipient, subject, body);

  // Pressed until the client has taken the mail and closed the window.
  const Hwnd send = NthChild(ws_, controls.window, "_AOL_Icon", 16);
  bool signedOff = false;
  const bool taken = Repeat(
      "Write Mail To Be Taken", timeouts_.mailTaken,
      [&] {
        if (!IsOnline()) return signedOff = true;
        const bool open = MdiChild(kWriteMail) != 0;
        PostClick(ws_, send);
        loop_.Pause(0.2);
        return !open;
      },
      [&] { return "the Write Mail window still open " + Describe(controls.window); });
  if (signedOff) return MailOutcome::NotSent;
  if (taken) return MailOutcome::Sent;
  return SettleUnansweredSend(controls.window);
}

}  // namespace torvin
