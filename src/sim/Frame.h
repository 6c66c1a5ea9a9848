#pragma once

#include <vector>

#include "sim/PopupMenu.h"

namespace torvin::sim {

class AolClient;

// The client's frame: the top-level "AOL Frame25" with its menu bar (File, Edit, Window, Sign Off,
// Help), holding "AOL Toolbar" > "_AOL_Toolbar" and "MDIClient".
//
// Toolbar icons, counted among the "_AOL_Icon" children: 1 Read (the online mailbox), 2 Write
// (opens "Write Mail"), 3 Mail Center and 6 My AOL (drop-down menus), the others plain. After the
// icons comes the address box, "_AOL_Combobox" > "Edit", which runs its text on WM_CHAR 13.
//
// Mail Center menu, by position: 2 Read Mail, 3 Write Mail, 5 Sent Mail (the online mailbox on its
// sent-mail tab), 13 Run Automatic AOL Now, 15 Mail Waiting to be Sent, 16 Personal Filing
// Cabinet (submenu: 1 Incoming/Saved Mail, 2 Mail Waiting to be Sent), 17 the last. My AOL menu:
// 2 Preferences. The frame takes WM_CLOSE as the end of the program, Escape as closing an open
// menu, and WM_COMMAND with the ids of its menu bar (Window, item 7: Remember Window Size).
class Frame {
 public:
  static constexpr int kToolbarIcons = 14;
  static constexpr int kMenuIdBase = 1000;  // id of menu m, item i: base + 100 m + i

  explicit Frame(AolClient& client) : client_(client) {}

  // Builds the frame of a program run that has just started.
  void Build();

 private:
  void ToolbarIcon(int k);
  void Command(int id);
  std::vector<MenuItem> MailCenterMenu();
  std::vector<MenuItem> MyAolMenu();

  AolClient& client_;
};

}  // namespace torvin::sim
