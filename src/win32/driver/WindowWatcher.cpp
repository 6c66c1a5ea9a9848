/*
 * Compares each secondary window's present state with the one last seen and reports the
 * differences, so it notices only what holds at the moment of a poll.
 */
#include "win32/driver/WindowWatcher.h"

#include "win32/driver/OperatorWindows.h"

namespace torvin::win32::driver {

void WindowWatcher::Poll() {
  for (const char* name : {"Stats", "Messages", "Ban", "ChatRoom"}) {
    const HWND window = FindOperatorWindow(name);
    const std::string state = window == nullptr ? "unloaded" : IsWindowVisible(window) ? "shown" : "hidden";
    // A window not seen before counts as unloaded: one absent at the first poll is not reported,
    // one already open is.
    auto [entry, added] = states_.try_emplace(name, "unloaded");
    if (entry->second == state) continue;
    entry->second = state;
    if (onChange) onChange(name, state);
  }
}

}  // namespace torvin::win32::driver
