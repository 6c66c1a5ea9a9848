#pragma once

#include <optional>
#include <string_view>

#include "core/winsys/WindowSystem.h"

namespace torvin::aolwin {

// Where the AOL client's windows are found. Each finder looks afresh and gives 0 when the window
// is absent; none waits. Shared by the automation and the chat scanner.

// The child of `parent` of class `cls` (and caption `title`, letter case ignored), searched from
// the first child; 0 when `parent` is 0, so a missing parent never searches the top level. Every
// look-up of a child by its class goes through here; FindChildByClass (winsys/WindowOps.h) is
// another operation, a walk over all children that matches the leading characters of a class.
Hwnd Child(WindowSystem& ws, Hwnd parent, std::string_view cls, std::optional<std::string_view> title = std::nullopt);

Hwnd Frame(WindowSystem& ws);  // top-level "AOL Frame25"
Hwnd Mdi(WindowSystem& ws);    // the frame's "MDIClient"
// The first "AOL Child" under the MDI area that has a "RICHCNTL", an "_AOL_Listbox", an
// "_AOL_Icon" and an "_AOL_Static".
Hwnd ChatRoom(WindowSystem& ws);
// The first "AOL Child" with one "RICHCNTL" and no "_AOL_Combobox" or "_AOL_FontCombo".
Hwnd OpenMail(WindowSystem& ws);
// The first "AOL Child" with an "_AOL_Static" captioned "Send Now".
Hwnd SendWindow(WindowSystem& ws);
// The first "AOL Child" with an "_AOL_TabControl" that has an "_AOL_TabPage".
Hwnd MailboxTabs(WindowSystem& ws);

}  // namespace torvin::aolwin
