#include "win32/server/GuiProgram.h"

#include <memory>

#include "scenario/Transcript.h"
#include "scenario/TranscriptWindows.h"
#include "win32/StandardErrorLog.h"
#include "win32/TranscriptFile.h"
#include "win32/WallClock.h"
#include "win32/server/ProgramLog.h"
#include "win32/server/RealClientProgram.h"
#include "win32/server/RunningCopy.h"
#include "win32/ui/Metrics.h"
#include "win32/ui/NativeDialogs.h"
#include "win32/ui/OperatorWindows.h"

namespace torvin {

int RunGui(const GuiOptions& options) {
  win32::ProgramLog programLog(options.settingsPath);
  Log& log = programLog.log();
  win32::RunningCopy runningCopy;
  if (!runningCopy.Claim()) {
    const bool shown = win32::BringRunningCopyForward();
    log.Write(std::string("A second start found the server running on this desktop") +
              (shown ? " and brought its window forward" : "") + "; it ends without serving");
    return 0;
  }
  win32::ui::BecomeDpiAware();
  win32::TranscriptFile transcriptFile;
  if (!transcriptFile.Open(options.transcript)) {
    win32::Say("torvin-server: cannot write the transcript " + options.transcript);
    return 2;
  }
  Transcript* const transcript = transcriptFile.get();
  win32::Say("torvin-server: settings file: " + options.settingsPath);
  const Micros startsAt =
      options.timeOrigin > 0 ? Millis(std::max<std::int64_t>(0, win32::WallMillisNow() - options.timeOrigin)) : 0;
  std::unique_ptr<Clock> clock = MakeRealClock(1.0, startsAt);
  EventLoop loop(*clock);
  programLog.Started(options.settingsPath);
  const Timeouts timeouts;
  win32::ui::NativeDialogs dialogs(loop);
  RealClientProgram program(loop, dialogs, log, options.settingsPath, timeouts, options.seed);
  Server& server = program.server();
  programLog.TellTroubleTo(server.fileTrouble());
  if (transcript) {
    server.state().Status.onChange = [&](const std::string& text) { transcript->Status(loop.Now(), text); };
  }

  win32::ui::OperatorWindows windows(loop, server);
  if (!windows.main().hwnd()) {
    win32::Say("torvin-server: cannot make the main window");
    return 1;
  }
  if (transcript) {
    // The program reports its own pop-ups: it knows their items by name, which another program
    // cannot always read (Wine keeps a menu inside the program that made it).
    server.menu().onPopup = [&, show = server.menu().onPopup](MenuItem& popup, int x, int y) {
      transcript->Popup(loop.Now(), popup, x, y);
      show(popup, x, y);
    };
  }
  dialogs.owner = [&] { return windows.main().hwnd(); };
  dialogs.beforeShowing = [&] { windows.Refresh(); };

  // The main window as it was when the program began to end, before the closing hides it.
  std::optional<FormModel> finalMain;
  const auto keepFinalMain = [&] {
    if (!finalMain) finalMain = server.state().form;
  };
  windows.main().onCloseRequested = [&] {
    keepFinalMain();
    loop.Post([&server] { server.Close(); });
  };
  MenuItem& exit = server.menu().Exit;
  exit.onClick = [&, choose = exit.onClick] {
    keepFinalMain();
    if (choose) choose();
  };

  programLog.Restored(server.StartUp());
  windows.Refresh();
  loop.Run();
  programLog.Ended(options.settingsPath);

  keepFinalMain();
  if (transcript) {
    transcript->State(loop.Now(), server.state(), *finalMain, server.menu(), program.SettingsText(), std::nullopt,
                      WindowsJson(server));
  }
  server.state().Status.onChange = nullptr;
  return 0;
}

}  // namespace torvin
