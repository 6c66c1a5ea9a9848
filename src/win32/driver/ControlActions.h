#pragma once

#include <string>

#include "scenario/WindowControls.h"

namespace torvin::win32::driver {

// Carries out one `in WINDOW CONTROL ACTION` of a script on the server's real windows, as the
// operator's mouse and keyboard would. Refused, with the reason, when the window is not shown or
// a list has no entry N; empty text when carried out (a disabled control takes nothing, as it
// takes no click).
std::string ActOnRealWindow(const WindowCommand& command);

}  // namespace torvin::win32::driver
