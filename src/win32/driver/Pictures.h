#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::driver {

// A picture of what the screen shows inside `window`'s rectangle, saved as a 24-bit BMP file at
// `path` (UTF-8). False when the window or the file could not be had.
bool SaveWindowPicture(HWND window, const std::string& path);
// A short digest of what the screen shows inside `window`'s rectangle: it changes when anything
// visible there does. 0 when the window cannot be had.
std::uint64_t ScreenDigest(HWND window);

}  // namespace torvin::win32::driver
