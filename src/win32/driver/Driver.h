#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/WindowsApi.h"
#include "scenario/ScenarioScript.h"
#include "scenario/Transcript.h"
#include "win32/driver/DialogWatcher.h"
#include "win32/driver/MenuNames.h"
#include "win32/driver/WindowWatcher.h"

namespace torvin::win32::driver {

struct DriverOutcome {
  int exitCode = 0;     // 0: the script ran to its end; 1: it did not
  std::string message;  // why not, "line N: ..."
};

// Plays the operator's side of a script on the windows of the running server, from this process:
// each action at its time (seconds since `originMillis`, ms since 1970), the answers to boxes and
// prompts as they come, and the windows, pop-ups, boxes and prompts it sees written to
// `transcript`. Ends when the script is done and the server has ended: after `end` (or once the
// script's last action is 60 s past), the driver closes the main window, which runs the server's
// close handling, and waits for the server to end.
class Driver {
 public:
  Driver(std::vector<ScriptAction> actions, Transcript* transcript, std::int64_t originMillis);
  // Pictures of the windows go to this folder (Windows path): main-window.bmp as the script ends,
  // settings-menu.bmp as the settings pop-up first opens, and one of each secondary window as it is
  // first shown (stats.bmp, messages.bmp, ban.bmp, chatroom.bmp). None when empty.
  std::string picturesFolder;
  // For each click of a button, the time from the click to its first visible effect (the main
  // window's pixels change, or a pop-up, box or window appears) goes to this stream as
  // "click CONTROL MS" lines. None when null.
  std::ostream* latencies = nullptr;
  DriverOutcome Run();

 private:
  std::int64_t NowMicros() const;
  // Looks at the screen: windows, pop-ups, boxes and prompts; answers what can be answered.
  void Observe();
  // Waits, looking at the screen, until `done` or `limitMicros` of time; gives `done`'s last word.
  template <typename Done>
  bool WaitWhile(Done done, std::int64_t limitMicros);
  bool ServerRunning() const;
  // Carries out an operator's action; a refusal's reason, or empty.
  std::string Perform(const ScriptAction& action);
  // Clicks a button of `window`, measuring the time to its first visible effect when asked to.
  std::string ClickButton(const WindowCommand& command);
  std::string ChooseMenuItem(const std::string& name);
  // Closes the main window and waits for the server to end.
  bool CloseServer();
  void ReportPopup(HWND popup);
  // Saves the picture `name` of `window` the first time it is asked for.
  void Picture(HWND window, const std::string& name);

  std::vector<ScriptAction> actions_;
  Transcript* transcript_;
  std::int64_t originMillis_;
  HWND main_ = nullptr;
  DWORD process_ = 0;
  HANDLE processHandle_ = nullptr;
  std::unique_ptr<DialogWatcher> dialogs_;
  WindowWatcher windows_;
  MenuNames menuNames_;
  HWND reportedPopup_ = nullptr;
  std::set<std::string> pictured_;
  std::string openingPopup_;  // the pop-up this driver opened last: "Text1" or "Ignore"
};

}  // namespace torvin::win32::driver
