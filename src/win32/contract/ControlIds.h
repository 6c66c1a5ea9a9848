#pragma once

// How another program (an operator's tools, the test driver) finds the operator's windows and their
// controls: each top-level window by its class, each control by its control ID within its window,
// each menu item by its command ID.

#include <optional>
#include <string_view>

#include "core/windows/OperatorControls.h"

namespace torvin::win32 {

struct WindowClass {
  const char* window;    // the name scripts use: "Main", "Stats", "Messages", "Ban", "ChatRoom"
  const wchar_t* klass;  // its registered window class
};

inline constexpr WindowClass kWindowClasses[] = {
    {"Main", L"TorvinServerMain"}, {"Stats", L"TorvinServerStats"},       {"Messages", L"TorvinServerMessages"},
    {"Ban", L"TorvinServerBan"},   {"ChatRoom", L"TorvinServerChatRoom"},
};

// The registered class of the window scripts call `window`; nullptr when there is none.
constexpr const wchar_t* WindowClassOf(std::string_view window) {
  for (const WindowClass& entry : kWindowClasses) {
    if (window == entry.window) return entry.klass;
  }
  return nullptr;
}

// A menu item's command ID: this base plus the item's position in `MenuForm::All()`.
inline constexpr int kMenuCommandBase = 2000;

// The text prompt: a dialog (class "#32770") whose caption is the prompt's title.
inline constexpr int kPromptTextId = 3001;    // the static text with the question
inline constexpr int kPromptAnswerId = 3002;  // the edit control, pre-filled; IDOK and IDCANCEL are its buttons

// The control ID of `control` in `window` (as the window's control table says), 0 when there is none.
constexpr int ControlIdOf(std::string_view window, std::string_view control) {
  const std::optional<ControlInfo> info = ControlInfoOf(window, control);
  return info ? info->id : 0;
}

}  // namespace torvin::win32
