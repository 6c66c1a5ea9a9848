#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/forms/ControlTable.h"
#include "core/forms/WindowForm.h"

namespace torvin {

class Server;

// What the operator does to a control of one of the program's windows in a scenario script:
// `T in WINDOW CONTROL ACTION [ARG]`, or `T in WINDOW close` for the window's close box.
enum class ControlAction {
  Click,        // a button
  Type,         // replaces a text box's text, as if typed
  KeyEnter,     // Enter pressed in a text box
  Select,       // selects entry N (0-based) of a list box, or of a combo box's list
  DoubleClick,  // a list box
  RightClick,   // the right mouse button pressed on a list box
  Tick,         // a check box
  Untick,       // a check box
  Set,          // a combo box's text, as if typed
  Close,        // the window's close box
};

bool IsScriptWindow(std::string_view window);
// The kind of the control a script may act on, nothing when `window` has no such control. Labels
// take no action.
std::optional<ControlKind> ScriptControlKind(std::string_view window, std::string_view control);
// The controls of `window` a script may act on, for messages: "Reset, Brag, Reset1, Brag1".
std::string ScriptControlsOf(std::string_view window);
// The action named by a script's word ("click", "dblclick", "key", ...).
std::optional<ControlAction> ControlActionNamed(std::string_view word);
bool ActionFits(ControlKind kind, ControlAction action);
// "button", "text box", ... and what it takes, for messages.
const char* ControlKindName(ControlKind kind);
const char* ActionsOf(ControlKind kind);

// "shown", "hidden" or "unloaded", as the transcript says it.
const char* WindowStateName(WindowState state);

// One action on a window of the running server.
struct WindowCommand {
  std::string window;
  std::string control;  // empty for Close
  ControlAction action = ControlAction::Click;
  std::string text;  // Type, Set
  int index = 0;     // Select
};

// Carries the action out, as a user-interface event would. Refused, with the reason, when the
// window is not shown, or when entry N of a list is not there; empty text when carried out.
std::string ActOnWindow(Server& server, const WindowCommand& command);

}  // namespace torvin
