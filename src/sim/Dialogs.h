#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/ClientCore.h"

namespace torvin::sim {

// The client's message boxes: top-level "#32770" windows with a "Static" message and "Button"
// children. Pressing a button (click or space) closes the box and reports the button's caption.
// WM_CLOSE answers as the last button would. A box runs a modal loop until it closes.
Hwnd ShowDialog(ClientCore& core, const std::string& caption, const std::string& text,
                const std::vector<std::string>& buttons, std::function<void(const std::string& button)> onAnswer = {});

inline constexpr const char* kAolCaption = "America Online";
inline constexpr const char* kAolMailCaption = "AOL Mail";

}  // namespace torvin::sim
