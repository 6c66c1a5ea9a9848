/*
 * Carries the work the client's parts have in common: delayed actions, window bookkeeping and
 * refreshing folder lists. After ties an action to the current processId, and OpenLater builds on
 * it with jitter and faults. Windows made by Open are recorded until they close, and both WM_CLOSE
 * and Close pass through Gone, which drops the record, logs the closing and then runs onClosed.
 */
#include "sim/ClientCore.h"

#include <algorithm>

#include "core/winsys/Messages.h"

namespace torvin::sim {

namespace {
std::string MessageName(std::uint32_t message) {
  switch (message) {
    case msg::kSetText:
      return "WM_SETTEXT";
    case msg::kGetText:
      return "WM_GETTEXT";
    case msg::kClose:
      return "WM_CLOSE";
    case msg::kKeyDown:
      return "WM_KEYDOWN";
    case msg::kKeyUp:
      return "WM_KEYUP";
    case msg::kChar:
      return "WM_CHAR";
    case msg::kCommand:
      return "WM_COMMAND";
    case msg::kLButtonDown:
      return "WM_LBUTTONDOWN";
    case msg::kLButtonUp:
      return "WM_LBUTTONUP";
    default:
      return "message " + std::to_string(message);
  }
}
}  // namespace

// The parameter options has been moved from by the time jitter is set up, so the seed is read from
// the member, which is declared earlier.
ClientCore::ClientCore(WindowHost& tree, EventLoop& loop, Options options)
    : tree(tree), loop(loop), options(std::move(options)), jitter(this->options.seed) {
  loop.AddWorld(&scheduler_);
  tree.onModalCall = [this](Hwnd target, const Message& message, Hwnd modal) {
    // "#32768" is the class name Windows gives its menu windows.
    const bool menu = this->tree.ClassOf(modal) == "#32768";
    log.Add({Now(),
             ClientEvent::Kind::Fault,
             this->tree.ClassOf(target) + " \"" + this->tree.CaptionOf(target) + "\"",
             MessageName(message.msg) + " was sent, not posted, and opened " +
                 (menu ? std::string("a pop-up menu") : "the dialog box \"" + this->tree.CaptionOf(modal) + "\"") +
                 ": on Windows the call does not return until that closes",
             {},
             {}});
  };
}

ClientCore::~ClientCore() {
  // The callback captures this, so the host must not keep it once the core is gone.
  tree.onModalCall = nullptr;
  loop.RemoveWorld(&scheduler_);
  // The windows go with the program: none is left behind holding handlers of a client that is gone.
  for (Hwnd window : openOrder_) tree.Destroy(window);
}

void ClientCore::Silence(Micros length) {
  const Micros until = Now() + length;
  log.Add({Now(),
           ClientEvent::Kind::Session,
           "",
           "stops handling its messages for " + std::to_string(length / kMicrosPerMilli) + " ms",
           {},
           {}});
  // Both holds are needed: the scheduler has the client's own delayed actions, the tree the
  // messages sent to its windows.
  scheduler_.HoldUntil(until);
  tree.SilenceUntil(until);
}

void ClientCore::After(Micros delay, std::function<void()> action) {
  // An action scheduled in one run is dropped if the program has exited or been restarted since,
  // because every start gets a new id.
  const std::uint32_t run = processId;
  scheduler_.At(Now() + delay, [this, run, action = std::move(action)] {
    if (processId == run) action();
  });
}

Hwnd ClientCore::Open(Hwnd parent, const std::string& cls, const std::string& caption, MessageHandler onMessage,
                      std::function<void()> onClosed) {
  const Hwnd window = tree.Create(parent, cls, caption, processId);
  tree.BringToTop(window);  // a new window comes first, as on Windows
  opened_[window] = Opened{std::move(onClosed)};
  openOrder_.push_back(window);
  log.Add({Now(), ClientEvent::Kind::WindowOpened, cls, caption, {}, {}});
  tree.SetBehaviour(window, [this, onMessage = std::move(onMessage)](Hwnd self, const Message& message) {
    // The window's own handler decides first. Only a WM_CLOSE it does not keep counts as the end,
    // and Gone runs while the window can still be asked for its class and caption.
    const bool keep = onMessage ? onMessage(message) : false;
    if (message.msg == msg::kClose && !keep) Gone(self);
    return keep;
  });
  return window;
}

Hwnd ClientCore::Control(Hwnd parent, const std::string& cls, const std::string& caption, MessageHandler onMessage) {
  const Hwnd control = tree.Create(parent, cls, caption, processId);
  if (onMessage) {
    tree.SetBehaviour(control,
                      [onMessage = std::move(onMessage)](Hwnd, const Message& message) { return onMessage(message); });
  }
  return control;
}

bool ClientCore::IsPress(const Message& message) {
  // A click counts once, on button up, and the space key once, on key down; their other halves are
  // ignored.
  return message.msg == msg::kLButtonUp || (message.msg == msg::kKeyDown && message.wParam == vk::kSpace);
}

Hwnd ClientCore::Button(Hwnd parent, const std::string& cls, const std::string& caption,
                        std::function<void()> onPress) {
  return Control(parent, cls, caption, [onPress = std::move(onPress)](const Message& message) {
    if (IsPress(message)) onPress();
    return false;
  });
}

void ClientCore::Gone(Hwnd window) {
  auto found = opened_.find(window);
  if (found == opened_.end()) return;
  // Moved out first because the erase destroys the record. With the record gone before the
  // callback runs, a callback that closes the same window again finds nothing, so it cannot run
  // twice.
  auto onClosed = std::move(found->second.onClosed);
  opened_.erase(found);
  openOrder_.erase(std::remove(openOrder_.begin(), openOrder_.end(), window), openOrder_.end());
  log.Add({Now(), ClientEvent::Kind::WindowClosed, tree.ClassOf(window), tree.CaptionOf(window), {}, {}});
  if (onClosed) onClosed();
}

void ClientCore::Close(Hwnd window) {
  if (!Exists(window)) return;
  // Must come before Destroy, since Gone reads the class and caption for the log.
  Gone(window);
  tree.Destroy(window);
}

void ClientCore::CloseAll() {
  // A reversed copy, because Gone edits openOrder_ during the loop. Newest first closes inner
  // windows before the ones they were opened in.
  const std::vector<Hwnd> newestFirst(openOrder_.rbegin(), openOrder_.rend());
  for (Hwnd window : newestFirst) {
    if (Exists(window)) {
      Close(window);
    } else {
      // The window has already vanished, perhaps with its parent, but its record may remain and
      // its onClosed may still be owed. If the record is gone too, this does nothing.
      Gone(window);
    }
  }
  folderViews_.clear();
}

Hwnd ClientCore::MdiChild(const std::string& caption) const {
  if (!Exists(mdi)) return 0;
  for (Hwnd child : tree.ChildrenOf(mdi)) {
    if (tree.ClassOf(child) == "AOL Child" && tree.CaptionOf(child) == caption) return child;
  }
  return 0;
}

void ClientCore::OpenLater(WindowKind kind, Micros delay, std::function<void()> open) {
  const Faults& faults = options.faults;
  if (faults.windowNever.count(kind)) return;
  delay = Jittered(delay);
  // Added after the jitter, so the fault's lateness is exact: 500 ms jittered to 520 plus 3000
  // late makes 3520.
  if (auto late = faults.windowLate.find(kind); late != faults.windowLate.end()) delay += late->second;
  After(delay, std::move(open));
}

void ClientCore::WatchFolder(Hwnd list, const std::vector<Mail>& folder, std::function<void()> refresh) {
  // The folder is kept by address, so it must outlive the entry. Watching the same list again
  // replaces its earlier entry.
  folderViews_[list] = FolderView{&folder, std::move(refresh)};
}

void ClientCore::FolderChanged(const std::vector<Mail>& folder) {
  for (auto it = folderViews_.begin(); it != folderViews_.end();) {
    if (!Exists(it->first)) {
      // Closed lists are not removed when they close; they are cleared out here, at the next
      // change of any folder.
      it = folderViews_.erase(it);
    } else {
      // The copy and the early step forward let refresh replace this entry through WatchFolder
      // without destroying the callback that is running.
      const FolderView view = it->second;
      ++it;
      // Compared by address, so two folders with equal contents are still told apart.
      if (view.folder == &folder) view.refresh();
    }
  }
}

}  // namespace torvin::sim
