#pragma once

namespace torvin::win32 {

// A top-level window that carries this property (any non-null value) gets a dialog's keyboard
// handling from the message pump: Tab and the arrow keys move the focus, the captions' accelerators
// press their buttons, Enter and Escape arrive as WM_COMMAND IDOK and IDCANCEL.
inline constexpr const wchar_t* kKeyboardNavigationProp = L"Torvin.KeyboardNavigation";

}  // namespace torvin::win32
