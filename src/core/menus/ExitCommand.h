#pragma once

#include <functional>

#include "core/control/ServerContext.h"
#include "core/settings/SettingsStore.h"

namespace torvin {

// "Exit" of the settings menu, the orderly end of the program in any state of the server: it
// stops all serving (its timers and the taking of requests) and hides the main window, ends
// whatever else is running at its next wait (a forward, a refresh, a tool, a housekeeping step)
// after letting a mail already sent be counted, switches the client's instant messages back on,
// says goodbye in the room, has every setting written
// through `writeSettings` (which also folds the run's counts into the stored totals), waits for
// the room to see the goodbye, closes the mail windows an unfinished operation left open in the
// client and the client's flashmail window, and ends the program through
// `end`, which must end it at once, without the main window's close handling.
//
// The wait for the room is bounded: it ends as soon as the client is signed off (nothing can be
// said then), or once no line has been said for `goodbyeStall`; the log tells how many lines
// were left unsaid. The window is already hidden by then, so the operator only sees the program
// end a little later.
class ExitCommand {
 public:
  static constexpr Micros kGoodbyeStall = Seconds(10);
  // The longest a mail sent just before Exit is waited for to be counted: the client's answer to
  // a send, and a little more.
  static constexpr Micros kSettleLimit = Seconds(60);

  ExitCommand(ServerContext& ctx, SettingsStore& settings, std::function<void()> writeSettings,
              std::function<void()> end)
      : ctx_(ctx), settings_(settings), writeSettings_(std::move(writeSettings)), end_(std::move(end)) {}

  void Choose();
  // Ends the other handlers and waits for those settling a mail already sent: every way out of
  // the program passes here before the settings are written.
  void StopWhatIsRunning();

  Micros goodbyeStall = kGoodbyeStall;

 private:
  void WaitForGoodbye();

  ServerContext& ctx_;
  SettingsStore& settings_;
  std::function<void()> writeSettings_;
  std::function<void()> end_;
};

}  // namespace torvin
