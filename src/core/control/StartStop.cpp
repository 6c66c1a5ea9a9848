#include "core/control/StartStop.h"

#include <string>

#include "core/aol/Waiter.h"
#include "core/control/Announcements.h"
#include "core/control/RoomWait.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
// Marks a start at work on the client's windows, however it leaves them (the program may end
// meanwhile).
class OnClientWindows {
 public:
  explicit OnClientWindows(bool& flag) : flag_(flag) { flag_ = true; }
  ~OnClientWindows() { flag_ = false; }
  OnClientWindows(const OnClientWindows&) = delete;
  OnClientWindows& operator=(const OnClientWindows&) = delete;

 private:
  bool& flag_;
};

// Ties a menu item to the interval it gives the Lists timer and to the end of the line that
// announces it.
struct ListRhythm {
  MenuItem& item;
  int intervalMs;
  const char* lineEnd;
};
}  // namespace

void StartStop::Click() {
  if (ctx_.state.Serving()) {
    StopSequence();
  } else {
    StartSequence();
  }
}

void StartStop::StartSequence() {
  MainState& state = ctx_.state;
  MenuForm& menu = ctx_.menu;
  WindowSystem& ws = ctx_.ws();
  ChatQueue& queue = state.chatQueue;

  state.SetServing(true);
  const int start = ++clicks_;
  // Started again while an earlier start, stopped since, still finishes its work on the client's
  // windows (an instant message half sent): this start waits for it, so that the two never work
  // there at once, and is over if a stop comes meanwhile.
  if (onClientWindows_) {
    ctx_.waiter().Until([&] { return !onClientWindows_ || !Latest(start); }, ctx_.timeouts.room,
                        TimeoutReport::Silent());
    if (!Latest(start)) return;
  }
  {
    const OnClientWindows working(onClientWindows_);
    state.RoomName = GetCaption(ws, ctx_.aol.windows.FindChatRoom());
    const Hwnd mdi = ctx_.aol.windows.Mdi();
    CloseWindow(ws, FindChildByTitle(ws, mdi, "Welcome, "));
    CloseWindow(ws, FindChildByTitle(ws, mdi, "Buddy List Window"));
    ctx_.aol.session.ImsOff();
  }
  // Stopped while the client's windows were closed: nothing of the start goes on.
  if (!Latest(start)) return;

  state.SetStatus(Activity::SendingToChatroom);
  ctx_.scanner.ScanOn();
  const std::string handle = "\"/" + state.User.Text() + "\"";
  offer_.clear();
  const auto announce = [&](std::string line) {
    offer_.push_back(line);
    queue.Append(std::move(line));
  };
  announce("Torvin' Server \u00B7 Serving [" + std::to_string(state.List5.Count()) + "] Mails");
  announce(handle + (menu.EnableMaxBlocks.checked ? " & Send X, X-Y [" + state.blockLimit.Text() + "]"
                                                  : std::string(" & Send X, X-Y [N/L]")));
  const ListRhythm rhythms[] = {
      {menu.OnRequest, 1, "][On Request]"},
      {menu.Every10Secs, 10000, "][10 Secs]"},
      {menu.Every20Secs, 20000, "][20 Secs]"},
      {menu.Every30Secs, 30000, "][30 Secs]"},
  };
  for (const ListRhythm& rhythm : rhythms) {
    if (!rhythm.item.checked) continue;
    announce(handle + " & Send List [" + std::to_string(state.ListTotal) + rhythm.lineEnd);
    state.Lists.SetInterval(rhythm.intervalMs);
  }
  if (menu.EnableFinds.checked) {
    announce(handle + " & Send Status");
    announce(handle + " & Find X");
  } else {
    announce(handle + " & Send Status & Finds = Off");
  }
  WaitForRoomByPauses(ctx_);
  // Stopped while this sequence waited: the stop stands, and the offer of a later start is its own.
  if (!Latest(start)) return;
  offer_.clear();

  state.SetStatus(Activity::Idle);
  state.RestartCount = 0;
  state.DeleteCount = 0;
  state.Message = "Sent!";
  state.Advertises.SetEnabled(true);
  state.Req.SetEnabled(true);
  state.Lists.SetEnabled(true);
  state.PauseEverything.SetEnabled(true);
  state.form.topmost = true;
}

void StartStop::StopSequence() {
  MainState& state = ctx_.state;
  state.SetServing(false);
  ++clicks_;
  state.SetStatus("Status: Shutting Down");
  state.Req.SetEnabled(false);
  state.Lists.SetEnabled(false);
  state.Advertises.SetEnabled(false);
  ctx_.scanner.ScanOff();
  // A start still announcing its offer is over: what it has not said yet is not said.
  state.chatQueue.Withdraw(offer_);
  offer_.clear();
  state.SetStatus(Activity::SendingToChatroom);
  state.chatQueue.Append(ServerNotice("Stopped"));
  state.SetStatus(Activity::Idle);
  state.PauseEverything.SetEnabled(false);
}

}  // namespace torvin
