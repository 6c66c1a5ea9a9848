#pragma once

#include "core/forms/MenuForm.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// Shows the visible items of `popup` as a native pop-up menu with its top-left corner at `at`
// (screen pixels) and waits until the operator chooses an item or dismisses the menu. Captions
// are the items' own ("&&" shows one ampersand), ticked items carry a tick, disabled ones are
// greyed, hidden ones are left out, "-" is a separator, and an item with children opens them. Each
// item's command ID is kMenuCommandBase plus its place in `menu.All()`. Returns the chosen item,
// nullptr when none was chosen.
MenuItem* ShowPopupMenu(MenuForm& menu, MenuItem& popup, HWND owner, POINT at);

}  // namespace torvin::win32::ui
