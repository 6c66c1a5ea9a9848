#pragma once

#include <string>

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::driver {

// Replaces the text of an edit control of another program as an operator's keyboard does: all of
// it selected, then one key at a time (Delete for no text). After each key the driver waits until
// the box shows the key's effect (a bounded wait: a key that changes nothing, such as a character
// typed over the same one, ends it) and rests a moment before the next, so that the program runs
// its own work between two keys as it does between an operator's keystrokes. Returns once the last
// key has been taken.
void TypeKeyByKey(HWND edit, const std::string& text);

}  // namespace torvin::win32::driver
