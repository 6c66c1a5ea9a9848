/*
 * Builds the client's main window and routes what is done there to the parts of the client that
 * act on it. Build creates the frame, menu bar, toolbar, address box and MDI area and stores the
 * handles other code opens windows in. Menu bar choices come back as WM_COMMAND ids to Command,
 * while toolbar clicks go to ToolbarIcon, which opens a window or a pop-up menu whose items carry
 * their own actions.
 */
#include "sim/Frame.h"

#include "core/winsys/Messages.h"
#include "sim/AolClient.h"

namespace torvin::sim {

namespace {
// Only the number of items in each menu is used, to make the ids; the labels show which position
// is which. The constants below are zero-based positions in this table, so reordering or inserting
// items means changing them too.
const std::vector<std::vector<std::string>> kMenuBar = {
    {"New", "Open...", "Save", "Save As...", "Print...", "Exit"},
    {"Undo", "Cut", "Copy", "Paste", "Select All", "Find in Top Window..."},
    {"Cascade", "Tile", "Arrange Icons", "Close All Except Front", "Add Top Window to Favorites",
     "Add Top Window to Toolbar", "Show Top Window as Text", "Remember Window Size and Position",
     "Remember Window Size Only", "Forget Window Size and Position"},
    {"Sign Off", "Switch Screen Name"},
    {"Help", "Contact Us", "About America Online"},
};
constexpr int kFileMenu = 0, kExitItem = 5;
constexpr int kWindowMenu = 2, kRememberSizeItem = 7;
constexpr int kSignOffMenu = 3, kSignOffItem = 0;

// Gives each item its own id as long as a menu has no more than 100 items. Exit is the base + 5,
// "Remember Window Size and Position" the base + 207 and Sign Off the base + 300.
int MenuId(int menu, int item) { return Frame::kMenuIdBase + 100 * menu + item; }

// An entry with a label but neither an action nor a submenu; it keeps the later items at their
// positions in the menu.
MenuItem Plain(const char* label) { return MenuItem{label, {}, {}}; }
}  // namespace

void Frame::Build() {
  ClientCore& core = client_.core();
  core.frame = core.Open(0, "AOL Frame25", "America  Online", [this](const Message& message) {
    switch (message.msg) {
      case msg::kClose:
        client_.session().Quit();
        return true;  // the program takes a moment to end
      case msg::kKeyDown:
        // Escape closes an open pop-up menu, but the message is still reported as not handled.
        if (message.wParam == vk::kEscape) client_.menus().CloseOpen();
        return false;
      case msg::kCommand:
        Command(static_cast<int>(message.wParam));
        return false;
      default:
        return false;
    }
  });
  // One inner list per menu, in table order, so that Command can recompute the same ids from the
  // positions.
  std::vector<std::vector<int>> ids;
  for (size_t m = 0; m < kMenuBar.size(); ++m) {
    ids.emplace_back();
    for (size_t i = 0; i < kMenuBar[m].size(); ++i)
      ids.back().push_back(MenuId(static_cast<int>(m), static_cast<int>(i)));
  }
  core.tree.SetMenu(core.frame, ids);

  const Hwnd bar = core.Control(core.frame, "AOL Toolbar");
  core.toolbar = core.Control(bar, "_AOL_Toolbar");
  // Icons count from 1, the same numbers that ToolbarIcon and Faults::menuNever use.
  for (int k = 1; k <= kToolbarIcons; ++k) {
    core.Button(core.toolbar, "_AOL_Icon", "", [this, k] { ToolbarIcon(k); });
  }
  const Hwnd address = core.Control(core.toolbar, "_AOL_Combobox");
  const Hwnd edit = core.Control(address, "Edit");
  core.tree.SetBehaviour(edit, [this, &core](Hwnd self, const Message& message) {
    // Enter is recognised as a typed character, not as a key-down, and runs whatever text the box
    // holds at that moment.
    if (message.msg == msg::kChar && message.wParam == vk::kEnter) client_.keywords().Run(core.tree.TextOf(self));
    return false;
  });
  // Compose windows are opened as children of this area, so it has to exist before the first of
  // them.
  core.mdi = core.Control(core.frame, "MDIClient");
}

void Frame::ToolbarIcon(int k) {
  // Consulted only for icons 3 and 6, the two that open menus; listing 1 or 2 has no effect on the
  // windows they open.
  const auto& never = client_.core().options.faults.menuNever;
  switch (k) {
    case 1:
      client_.mailboxes().OpenOnlineMailbox(Mailboxes::kNewMailTab);
      break;
    case 2:
      client_.compose().OpenWriteMail();
      break;
    case 3:
      if (!never.count(3)) client_.menus().Open(MailCenterMenu());
      break;
    case 6:
      if (!never.count(6)) client_.menus().Open(MyAolMenu());
      break;
    // The remaining icons can be pressed but do nothing.
    default:
      break;
  }
}

std::vector<MenuItem> Frame::MailCenterMenu() {
  // Makes a separate action for each tab. The tab is captured by value, so the actions stay usable
  // after this method has returned.
  auto online = [this](int tab) { return [this, tab] { client_.mailboxes().OpenOnlineMailbox(tab); }; };
  auto flashmail = [this] { client_.mailWindows().OpenFlashmail(); };
  auto waiting = [this] { client_.mailboxes().OpenMailWaiting(); };
  // Built afresh for each click. "Personal Filing Cabinet" has a submenu instead of an action, and
  // "Mail Waiting to be Sent" can be reached both there and directly.
  return {
      Plain("Mail Center"),
      MenuItem{"Read Mail", online(Mailboxes::kNewMailTab), {}},
      MenuItem{"Write Mail", [this] { client_.compose().OpenWriteMail(); }, {}},
      MenuItem{"Old Mail", online(Mailboxes::kOldMailTab), {}},
      MenuItem{"Sent Mail", online(Mailboxes::kSentMailTab), {}},
      Plain("Recently Deleted Mail"),
      Plain("Address Book"),
      Plain("Mail Preferences"),
      Plain("Mail Controls"),
      Plain("Mail Extras"),
      Plain("Mail Signatures"),
      Plain("Automatic AOL"),
      MenuItem{"Run Automatic AOL Now", [this] { client_.automaticAol().OpenStart(); }, {}},
      Plain("Read Offline Mail"),
      MenuItem{"Mail Waiting to be Sent", waiting, {}},
      MenuItem{"Personal Filing Cabinet",
               {},
               {MenuItem{"Incoming/Saved Mail", flashmail, {}}, MenuItem{"Mail Waiting to be Sent", waiting, {}},
                Plain("Mail You've Sent")}},
      Plain("Mail Help"),
  };
}

std::vector<MenuItem> Frame::MyAolMenu() {
  return {
      Plain("Setup AOL"),         MenuItem{"Preferences", [this] { client_.preferences().Open(); }, {}},
      Plain("Screen Names"),      Plain("Passwords"),
      Plain("Parental Controls"), Plain("Buddy List"),
      Plain("Customize Toolbar"),
  };
}

// Exit takes the same path as WM_CLOSE on the frame. Ids other than the three tested here are
// ignored without a log entry.
void Frame::Command(int id) {
  if (id == MenuId(kFileMenu, kExitItem)) {
    client_.session().Quit();
  } else if (id == MenuId(kSignOffMenu, kSignOffItem)) {
    client_.session().SignOff("signed off from the menu");
  } else if (id == MenuId(kWindowMenu, kRememberSizeItem)) {
    // Choosing this item is only recorded in the log; no window size is stored here.
    client_.core().log.Add(
        {client_.core().Now(), ClientEvent::Kind::MenuChosen, "", "Remember Window Size and Position", {}, {}});
  }
}

}  // namespace torvin::sim
