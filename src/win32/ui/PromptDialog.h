#pragma once

#include <string>

#include "core/winsys/EventLoop.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// The text prompt: a small dialog captioned `title` with the question `prompt`, an edit box
// pre-filled with `answer` (all of it selected), OK and Cancel. `owner` is disabled while it is
// up. The program's events go on meanwhile (timers tick, chat lines arrive): the wait runs the event
// loop. Returns the edited text on OK (Enter), empty text on Cancel, Escape or the close box.
std::string RunPrompt(EventLoop& loop, HWND owner, const std::string& prompt, const std::string& title,
                      const std::string& answer);

}  // namespace torvin::win32::ui
