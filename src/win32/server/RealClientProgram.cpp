#include "win32/server/RealClientProgram.h"

#include <algorithm>
#include <cstdio>

#include "core/settings/DurableFiles.h"
#include "core/tools/SystemDate.h"
#include "core/winsys/LookRest.h"
#include "scenario/TextFiles.h"

namespace torvin {

RealClientProgram::RealClientProgram(EventLoop& loop, Dialogs& dialogs, Log& log, const std::string& settingsPath,
                                     const Timeouts& timeouts, std::uint64_t seed)
    : ws_(timeouts.sendMessage), settings_(settingsPath), server_(ws_, loop, dialogs, settings_, log, timeouts, seed) {
  ws_.onSendTimedOut = [this](Hwnd window, std::uint32_t msg) { ReportSilence(window, msg); };
  server_.tools().report.shortDate = [] { return SystemShortDate(); };
  server_.KeepRunRecords(SystemFiles(), settingsPath, [] { return SystemLocalDateTime(); });
  // Every look at the client costs a round trip to the system.
  loop.SetIdleRest(kRealClockIdleRest);
  // A wait for the client (loading, signing on, a window to appear) looks a few times a second.
  loop.SetLookRest(kRealClockLookRest);
}

std::string RealClientProgram::SettingsText() const { return SettingsFileText(settings_.Path()); }

void RealClientProgram::ReportSilence(Hwnd window, std::uint32_t msg) {
  TimeoutReport report;
  report.status = "AOL To Answer";
  report.logLine = [this, window, msg] {
    char handle[16];
    std::snprintf(handle, sizeof handle, "%08X", window);
    // Class and caption come from the system, without asking the silent client. A caption is cut
    // at its first line: a chat room's is the whole room.
    std::string caption = ws_.Caption(window);
    caption = caption.substr(0, std::min(caption.find_first_of("\r\n"), std::size_t{60}));
    return "Timed out waiting for AOL to answer message " + std::to_string(msg) + " sent to window " + handle + " (" +
           ws_.ClassName(window, 250) + " \"" + caption + "\"); the sends go on failing at once until it answers";
  };
  server_.automation().context.waiter().TimedOut(report);
}

}  // namespace torvin
