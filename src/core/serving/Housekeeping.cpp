#include "core/serving/Housekeeping.h"

#include <string>

#include "core/control/ClientWatch.h"
#include "core/control/RoomWait.h"
#include "core/intake/Entries.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr const char* kRestartComplete = "Torvin' Server \u00B7 [Restart Complete]";
}  // namespace

bool Housekeeping::DeleteDue() const {
  // At or past the count: a count the clean-up was not run at (whatever held it up) is not waited
  // past for ever.
  return ctx_.state.DeleteCount >= ctx_.state.deleteAfter.Value();
}

void Housekeeping::DeleteSentStep() {
  MainState& state = ctx_.state;
  state.SetStatus(Activity::DeletingSentMail);
  WaitForRoom(ctx_);
  state.chatQueue.Append("Torvin' Server \u00B7 [Deleting Sent Mail, BRB]");
  ctx_.loop.Pause(1);
  WaitForRoom(ctx_);
  state.Advertises.SetEnabled(false);
  ctx_.menu.SetRequestPauses(true);
  ctx_.aol.mailbox.ClearMailWaiting();
  ctx_.loop.Pause(1);
  ctx_.aol.mailbox.DeleteSentMail();
  state.chatQueue.Append("Torvin' Server \u00B7 [Done Deleting Sent Mail]");
  state.Advertises.SetEnabled(true);
  ctx_.menu.SetRequestPauses(false);
  WaitForRoom(ctx_);
  ctx_.loop.PumpEvents();
  state.DeleteCount = 0;
  ctx_.loop.Pause(1);
  state.SetStatus(Activity::Idle);
}

bool Housekeeping::RestartDue() {
  const int restartTime = ctx_.state.restartAfter.Value();
  return !ctx_.aol.windows.IsOnline() || (restartTime > 0 && restartTime <= ctx_.state.RestartCount);
}

bool Housekeeping::HandleRestart() {
  MainState& state = ctx_.state;
  using Verdict = RestartsInARow::Verdict;
  const Verdict verdict = state.restartAfter.Value() == 0 ? Verdict::Wait : restarts_.Next(state.RestartCount);
  if (verdict != Verdict::Restart) {
    if (verdict == Verdict::GiveUp) {
      ctx_.log.Write("AOL went again after it was restarted " + std::to_string(RestartsInARow::kLimit) +
                     " times with no mail sent between; it is not restarted again until it is back");
    }
    // Whatever step the client left, the server now only waits for it.
    state.SetStatus(PresenceActivity(LookAtClient(ctx_.aol.windows)));
    return false;
  }
  state.SetStatus("Status: Restarting AOL");
  if (ctx_.aol.windows.IsOnline()) state.chatQueue.Append("Torvin' Server \u00B7 [Restarting AOL, BRB]");
  ctx_.scanner.ScanOff();
  WaitForRoomWhileOnline(ctx_);
  ctx_.aol.mailbox.CloseMailWindows();
  state.ChatSends.SetEnabled(false);
  if (const Hwnd room = ctx_.aol.windows.FindChatRoom()) state.RoomName = GetCaption(ctx_.ws(), room);
  // Said once the client is back in the room; a client that was not signed on restarts unannounced.
  if (ctx_.aol.windows.IsOnline()) state.chatQueue.Append(kRestartComplete);
  ctx_.aol.session.RestartAol(state.RoomName);
  ctx_.scanner.ScanOn();
  state.ChatSends.SetEnabled(true);
  WaitForRoom(ctx_);
  state.RestartCount = 0;
  ctx_.loop.Pause(1);
  state.SetStatus(Activity::Idle);
  return true;
}

bool Housekeeping::AdvertisingDue() const { return ctx_.state.AdvertDue || ctx_.menu.ScrollBotNow.checked; }

void Housekeeping::AdvertisingStep() {
  MainState& state = ctx_.state;
  MenuForm& menu = ctx_.menu;
  state.SetStatus(Activity::ScrollingBot);
  state.Advertises.SetEnabled(false);
  WaitForRoom(ctx_);
  state.chatQueue.Append("Torvin' Server \u00B7 Serving [" + std::to_string(state.List5.Count()) + "] Mails");
  std::string offer = "\"/" + state.User.Text() + "\"";
  offer += menu.EnableMaxBlocks.checked ? " & Send X, X-Y [" + state.blockLimit.Text() + "]"
                                        : std::string(" & Send X, X-Y [N/L]");
  offer += menu.EnableFinds.checked ? ", & Find X" : ", Finds = Off";
  state.chatQueue.Append(std::move(offer));
  WaitForRoom(ctx_);
  state.AdvertDue = false;
  state.Advertises.SetEnabled(true);
  menu.ScrollBotNow.checked = false;
  state.SetStatus(Activity::Idle);
}

void Housekeeping::StatisticsStep() {
  MainState& state = ctx_.state;
  state.SetStatus(Activity::ScrollingStats);
  state.Advertises.SetEnabled(false);
  WaitForRoom(ctx_);
  state.chatQueue.Append("[" + state.mailsSent.Text() + "] Mail Sent, [" + std::to_string(state.mailQueue.Count()) +
                         "] Pending, Notify = " + (ctx_.menu.EnableNotify.checked ? "ON" : "OFF"));
  WaitForRoom(ctx_);
  state.StatsDue = false;
  state.Advertises.SetEnabled(true);
  state.SetStatus(Activity::Idle);
}

}  // namespace torvin
