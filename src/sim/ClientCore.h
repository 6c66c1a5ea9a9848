#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/winsys/EventLoop.h"
#include "sim/ClientLog.h"
#include "sim/ClientOptions.h"
#include "sim/Jitter.h"
#include "sim/Mail.h"
#include "wintree/Scheduler.h"
#include "wintree/WindowHost.h"

namespace torvin::sim {

// The client's folders.
struct MailFolders {
  std::vector<Mail> flashmail;  // "Incoming/Saved Mail" in the filing cabinet, top first
  std::vector<Mail> onlineNew;  // new mail waiting on the host, for Automatic AOL
  std::vector<Mail> sent;       // the online mailbox's sent mail, newest first
  std::vector<Mail> waiting;    // "Mail Waiting to be Sent"
};

// What every part of the client shares: the windows it lives on (its host: the in-memory tree or
// real windows), its own world on the event
// loop, its options, log and folders, and the running program's main windows.
//
// The client never calls WindowSystem itself (that would spend the program's time); it builds and
// changes its windows through the tree's owner side, and acts through its scheduler.
class ClientCore {
 public:
  ClientCore(WindowHost& tree, EventLoop& loop, Options options);
  ~ClientCore();
  ClientCore(const ClientCore&) = delete;
  ClientCore& operator=(const ClientCore&) = delete;

  WindowHost& tree;
  EventLoop& loop;
  Options options;
  ClientLog log;
  MailFolders folders;
  Jitter jitter;

  // `latency` with the seeded jitter of Latencies::jitterPercent added.
  Micros Jittered(Micros latency) { return jitter.Spread(latency, options.latencies.jitterPercent); }

  Micros Now() const { return loop.Now(); }
  // Runs `action` at `when`, whatever the program's state (chatters, scheduled faults).
  void At(Micros when, std::function<void()> action) { scheduler_.At(when, std::move(action)); }
  // The program stops handling its messages for `length`, as a hung program does: what it was to
  // do meanwhile (windows to open, mail to take, its scheduled actions) waits until it goes on.
  void Silence(Micros length);
  // Runs `action` after `delay`, only if the same run of the program is still going by then.
  void After(Micros delay, std::function<void()> action);

  // --- The running program ---
  bool running() const { return processId != 0; }
  std::uint32_t processId = 0;  // 0 while the program is not running; new for every start
  Hwnd frame = 0;
  Hwnd mdi = 0;
  Hwnd toolbar = 0;  // the "_AOL_Toolbar"
  bool signedOn = false;
  int mailsSent = 0;

  // --- Windows ---
  using MessageHandler = std::function<bool(const Message&)>;  // true on WM_CLOSE keeps the window
  // A window the client opens (an "AOL Child", a modal, a dialog, a menu), first among its
  // siblings as a new window is on Windows: logged when opened and
  // when it closes, by WM_CLOSE or by Close. `onClosed` runs once when it goes.
  Hwnd Open(Hwnd parent, const std::string& cls, const std::string& caption, MessageHandler onMessage = {},
            std::function<void()> onClosed = {});
  // A control inside a window; it goes with its window.
  Hwnd Control(Hwnd parent, const std::string& cls, const std::string& caption = "", MessageHandler onMessage = {});
  // A control that acts when pressed: a click (button up) or the space key going down.
  Hwnd Button(Hwnd parent, const std::string& cls, const std::string& caption, std::function<void()> onPress);
  static bool IsPress(const Message& message);
  // Closes a window the client opened, if it is still there.
  void Close(Hwnd window);
  // Closes every window of the running program (children of the MDI area first).
  void CloseAll();
  bool Exists(Hwnd window) const { return window != 0 && tree.Exists(window); }
  // The first "AOL Child" under the MDI area with exactly this caption; 0 when none.
  Hwnd MdiChild(const std::string& caption) const;

  // Opens a window of `kind` after `delay` (jittered) plus any lateness the faults give it, unless the faults
  // say it never opens. `open` runs then, if the program still runs.
  void OpenLater(WindowKind kind, Micros delay, std::function<void()> open);

  // Folder lists on screen, told when their folder changes.
  void WatchFolder(Hwnd list, const std::vector<Mail>& folder, std::function<void()> refresh);
  void FolderChanged(const std::vector<Mail>& folder);

 private:
  struct Opened {
    std::function<void()> onClosed;
  };
  void Gone(Hwnd window);

  Scheduler scheduler_;
  std::map<Hwnd, Opened> opened_;
  std::vector<Hwnd> openOrder_;
  struct FolderView {
    const std::vector<Mail>* folder;
    std::function<void()> refresh;
  };
  std::map<Hwnd, FolderView> folderViews_;
};

}  // namespace torvin::sim
