#pragma once

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::driver {

// What a mouse and a keyboard do to a window of another program, as the messages they produce,
// posted to that window's queue in the order the devices would put them there. Posted, never
// sent: a click that opens a modal box must not hold the driver until the box is closed.

// The left button pressed and released at (x, y) of the window's client area.
void PostLeftClick(HWND window, POINT at);
// The left button double-clicked at (x, y): down, up, double-click, up.
void PostDoubleClick(HWND window, POINT at);
// The right button pressed and released at (x, y).
void PostRightClick(HWND window, POINT at);
// A key pressed and released.
void PostKey(HWND window, WPARAM key);
// Enter: the key down, its character and the key up.
void PostEnter(HWND window);
// The character a key gives (one UTF-16 unit), as the keyboard's translation posts it.
void PostCharacter(HWND window, wchar_t unit);
// The middle of the window's client area.
POINT Middle(HWND window);

}  // namespace torvin::win32::driver
