#pragma once

#include <string>
#include <string_view>

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::driver {

// The server's windows as another program finds them: each top-level window by its registered
// class, each control by its control ID within its window.

// The top-level window the scripts call `window` ("Main", "Stats", ...); nullptr when none exists.
HWND FindOperatorWindow(std::string_view window);
// The control `control` of the top-level `window`; nullptr when the window has no such control.
HWND FindControl(HWND window, std::string_view windowName, std::string_view control);
// Whether the window exists and is shown.
bool Shown(HWND window);
// Whether a mouse click on `control` would reach it: it and every window above it are enabled
// (a modal box disables the window it belongs to).
bool TakesInput(HWND control);
// A window's text (caption, a static's text, an edit's contents), UTF-8.
std::string TextOf(HWND window);
std::wstring ClassOf(HWND window);
DWORD ProcessOf(HWND window);
// The main window's topmost state.
bool Topmost(HWND window);

}  // namespace torvin::win32::driver
