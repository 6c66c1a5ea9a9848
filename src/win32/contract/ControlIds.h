#pragma once

// How another program (an operator's tools, the test driver) finds the operator's windows and their
// controls: each top-level window by its class, each control by its control ID within its window,
// each menu item by its command ID.

#include <string_view>

namespace torvin::win32 {

struct WindowClass {
  const char* window;    // the name scripts use: "Main", "Stats", "Messages", "Ban", "ChatRoom"
  const wchar_t* klass;  // its registered window class
};

inline constexpr WindowClass kWindowClasses[] = {
    {"Main", L"TorvinServerMain"},         {"Stats", L"TorvinServerStats"},
    {"Messages", L"TorvinServerMessages"}, {"Ban", L"TorvinServerBan"},
    {"ChatRoom", L"TorvinServerChatRoom"},
};

struct ControlId {
  const char* window;
  const char* control;  // the model's name of the control
  int id;               // its control ID (GetDlgCtrlID)
};

inline constexpr ControlId kControlIds[] = {
    {"Main", "Label2", 101},       {"Main", "Label1", 102},          {"Main", "Label3", 103},
    {"Main", "Label4", 104},       {"Main", "List1", 110},           {"Main", "List4", 111},
    {"Main", "List2", 112},        {"Main", "Start", 120},           {"Main", "Refresher", 121},
    {"Main", "PauseEverything", 122}, {"Main", "Options", 123},      {"Main", "Status", 130},
    {"Stats", "Reset", 201},       {"Stats", "Brag", 202},           {"Stats", "Reset1", 203},
    {"Stats", "Brag1", 204},       {"Messages", "MessageText", 301}, {"Messages", "Add", 302},
    {"Messages", "List1", 303},    {"Messages", "Save", 304},        {"Ban", "Check2", 401},
    {"Ban", "Check3", 402},        {"Ban", "Combo1", 403},           {"ChatRoom", "Text1", 501},
    {"ChatRoom", "Text2", 502},    {"ChatRoom", "SendMe", 503},
};

// A menu item's command ID: this base plus the item's position in `MenuForm::All()`.
inline constexpr int kMenuCommandBase = 2000;

// The text prompt: a dialog (class "#32770") whose caption is the prompt's title.
inline constexpr int kPromptTextId = 3001;    // the static text with the question
inline constexpr int kPromptAnswerId = 3002;  // the edit control, pre-filled; IDOK and IDCANCEL are its buttons

// The control ID of `control` in `window`, 0 when there is none.
constexpr int ControlIdOf(std::string_view window, std::string_view control) {
  for (const ControlId& entry : kControlIds) {
    if (window == entry.window && control == entry.control) return entry.id;
  }
  return 0;
}

}  // namespace torvin::win32
