#include "core/serving/FolderReopening.h"

#include <string>

#include "core/aol/FolderItems.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
// Two counts of a filling list this far apart that agree: the list is complete.
constexpr double kFillLook = 2;
}  // namespace

bool ReopenFolderIfClosed(ServerContext& ctx, int item) {
  Mailbox& mailbox = ctx.aol.mailbox;
  if (mailbox.FlashmailList() != 0) return true;
  if (!ctx.aol.windows.IsOnline()) return false;
  ctx.state.SetStatus("Status: Loading Flashmail...");
  ctx.log.Write("The Incoming/Saved Mail window is not open; it is opened again");
  if (mailbox.FlashmailWindow() == 0) ctx.aol.windows.OpenFlashmailWindow();
  const TimeoutReport report = TimeoutReport::LastSeen("The Incoming/Saved Mail Window", [&] {
    return std::string(mailbox.FlashmailWindow() == 0 ? "no such window" : "the window without its list");
  });
  if (ctx.waiter().Until([&] { return mailbox.FlashmailList() != 0; }, ctx.timeouts.windowOpen, report) !=
      WaitOutcome::Done) {
    return false;
  }

  // The list may fill some time after its window opens: the item is read once it is there, or
  // once the list has stopped growing without it.
  const Hwnd list = mailbox.FlashmailList();
  int last = -1;
  int count = 0;
  const auto filled = [&] {
    count = aolwin::FolderCount(ctx.ws(), list);
    return count > item || count == last;
  };
  const auto lookAgainLater = [&] {
    last = count;
    ctx.loop.Pause(kFillLook);
  };
  ctx.waiter().Repeat(filled, lookAgainLater, ctx.timeouts.listComplete,
                      TimeoutReport::LogLastSeen("the Incoming/Saved Mail list to fill",
                                                 [&] { return std::to_string(count) + " mails"; }));
  MinimizeWindow(ctx.ws(), mailbox.FlashmailWindow());
  return true;
}

}  // namespace torvin
