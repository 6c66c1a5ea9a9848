#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::driver {

// One item of an open pop-up menu as the system shows it.
struct ShownItem {
  int id = 0;           // its command ID (0 for an item that opens a submenu without one)
  std::string caption;  // "-" for a separator
  bool checked = false;
  bool enabled = true;
  bool submenu = false;
};

// The open pop-up menus of the process `process`, outermost first ("#32768" windows).
std::vector<HWND> OpenPopups(DWORD process);
// The items of the pop-up menu shown in `popup`, top to bottom; nothing when the system does not
// let this program read another program's menu (Wine keeps a menu to the program that made it).
std::optional<std::vector<ShownItem>> ReadPopup(HWND popup);

// Chooses, in the open pop-up `popup` (the outermost one), the item reached through `path`: each
// step the command ID of an item, or the caption of an item that opens a submenu. Keyboard only:
// the arrow keys down to each step, the right arrow into a submenu, Enter on the last. False when
// a step is not in its menu (hidden), or the menus cannot be read.
bool ChooseInPopup(DWORD process, const std::vector<ShownItem>& path);
// Closes the open pop-ups with Escape, innermost first.
void ClosePopups(DWORD process);

}  // namespace torvin::win32::driver
