#include "core/serving/Housekeeping.h"

#include <string>

#include "core/control/ClientWatch.h"
#include "core/control/RoomWait.h"
#include "core/intake/Entries.h"
#include "core/util/Numeric.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr const char* kRestartComplete = "Torvin' Server \u00B7 [Restart Complete]";
}  // namespace

bool Housekeeping::DeleteDue() const {
  // At or past the count: a count the clean-up was not run at (whatever held it up) is not waited
  // past for ever.
  return ctx_.state.DeleteCount >= NumericValue(ctx_.state.DeleteTime.Text());
}

void Housekeeping::DeleteSentStep() {
  MainState& state = ctx_.state;
  state.SetStatus("Status: Deleting Sent Mail...");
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
  state.SetStatus(kStatusIdle);
}

bool Housekeeping::RestartDue() {
  const double restartTime = NumericValue(ctx_.state.RestartTime.Text());
  return !ctx_.aol.windows.IsOnline() || (restartTime > 0 && restartTime <= ctx_.state.RestartCount);
}

bool Housekeeping::HandleRestart() {
  MainState& state = ctx_.state;
  using Verdict = RestartsInARow::Verdict;
  const Verdict verdict =
      NumericValue(state.RestartTime.Text()) == 0 ? Verdict::Wait : restarts_.Next(state.RestartCount);
  if (verdict != Verdict::Restart) {
    if (verdict == Verdict::GiveUp) {
      ctx_.log.Write("AOL went again after it was restarted " + std::to_string(RestartsInARow::kLimit) +
                     " times with no mail sent between; it is not restarted again until it is back");
    }
    // Whatever step the client left, the server now only waits for it.
    state.SetStatus(PresenceStatus(LookAtClient(ctx_.aol.windows)));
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
  state.SetStatus(kStatusIdle);
  return true;
}

bool Housekeeping::AdvertisingDue() const { return ctx_.state.AdvertDue || ctx_.menu.ScrollBotNow.checked; }

void Housekeeping::AdvertisingStep() {
  MainState& state = ctx_.state;
  MenuForm& menu = ctx_.menu;
  state.SetStatus("Status: Scrolling Bot...");
  state.Advertises.SetEnabled(false);
  WaitForRoom(ctx_);
  state.chatQueue.Append("Torvin' Server \u00B7 Serving [" + std::to_string(state.List5.Count()) + "] Mails");
  std::string offer = "\"/" + state.User.Text() + "\"";
  offer += menu.EnableMaxBlocks.checked ? " & Send X, X-Y [" + state.BLSize.Text() + "]" : std::string(" & Send X, X-Y [N/L]");
  offer += menu.EnableFinds.checked ? ", & Find X" : ", Finds = Off";
  state.chatQueue.Append(std::move(offer));
  WaitForRoom(ctx_);
  state.AdvertDue = false;
  state.Advertises.SetEnabled(true);
  menu.ScrollBotNow.checked = false;
  state.SetStatus(kStatusIdle);
}

void Housekeeping::StatisticsStep() {
  MainState& state = ctx_.state;
  state.SetStatus("Status: Scrolling Stats...");
  state.Advertises.SetEnabled(false);
  WaitForRoom(ctx_);
  state.chatQueue.Append("[" + StripSpaces(state.TTMail.Caption()) + "] Mail Sent, [" +
                         std::to_string(state.mailQueue.Count()) + "] Pending, Notify = " +
                         (ctx_.menu.EnableNotify.checked ? "ON" : "OFF"));
  WaitForRoom(ctx_);
  state.StatsDue = false;
  state.Advertises.SetEnabled(true);
  state.SetStatus(kStatusIdle);
}

}  // namespace torvin
