#include "core/menus/ExitCommand.h"

#include <string>

#include "core/control/Announcements.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

void ExitCommand::Choose() {
  MainState& state = ctx_.state;
  // Nothing more is served, and no request is taken that would never be served.
  state.SetStatus("Status: Exiting");
  state.Req.SetEnabled(false);
  state.Advertises.SetEnabled(false);
  state.Lists.SetEnabled(false);
  ctx_.scanner.ScanOff();
  state.form.visible = false;
  StopWhatIsRunning();

  // Skipped at once when the client is signed off.
  ctx_.aol.session.ImsOn();

  ChatQueue& queue = state.chatQueue;
  queue.Append(kProductLine);
  queue.Append(ServerStatusLine("UnLoaded"));
  queue.Append(TotalMailsLine(ReadSetting(settings_, "Mails")));
  AppendDownloadLink(state);

  // Comes before the wait, so the settings are written however long the goodbye takes.
  writeSettings_();
  WaitForGoodbye();

  WindowSystem& ws = ctx_.ws();
  ctx_.aol.mailbox.CloseWindowsLeftOpen();
  CloseWindow(ws, FindChildByTitle(ws, ctx_.aol.windows.Mdi(), "Incoming/Saved Mail"));
  end_();
}

void ExitCommand::StopWhatIsRunning() {
  EventLoop& loop = ctx_.loop;
  loop.StopOtherHandlers();
  if (loop.WaitFor([&] { return !loop.StoppedHandlersSettling(); }, kSettleLimit)) return;
  ctx_.log.Write("Exit did not hear how the last mail sent ended; it may be missing from the totals");
}

void ExitCommand::WaitForGoodbye() {
  const ChatQueue& queue = ctx_.state.chatQueue;
  EventLoop& loop = ctx_.loop;
  // The lowest count seen so far. The stall clock restarts only when the count falls below it:
  // four lines said 9 seconds apart keep the wait going for about 36 seconds, while a queue that
  // stands still ends it after 10.
  int left = queue.Count();
  Micros lastSaid = loop.Now();
  for (;;) {
    loop.Pause(0.5);
    // Tested before the other exits, so a finished goodbye is not logged as unsaid.
    if (queue.Empty()) return;
    if (queue.Count() < left) {
      left = queue.Count();
      lastSaid = loop.Now();
    }
    if (loop.Quitting()) return;
    const bool online = ctx_.aol.windows.IsOnline();
    if (!online || loop.Now() - lastSaid >= goodbyeStall) {
      ctx_.log.Write("The program ends with " + std::to_string(queue.Count()) + " lines not said in the room (" +
                     (online ? "the room took none for a while" : "the client is signed off") + ")");
      return;
    }
  }
}

}  // namespace torvin
