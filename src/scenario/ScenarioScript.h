#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/Time.h"
#include "scenario/WindowControls.h"

namespace torvin {

// One action of a scenario script, at its time of virtual time since the program started.
enum class ScriptVerb {
  Chat,           // `name` says `text` in the room (joining first if absent)
  Click,          // the operator clicks the main window's button `name`
  Menu,           // the operator chooses the menu item `name`, once it exists
  Answer,         // `text` answers the next text prompt; `cancel` cancels it
  Box,            // `yes` answers the next Yes/No box
  SignOff,        // the client signs off
  SignOn,         // the client signs on again
  Kill,           // the client's program ends at once, as one killed from outside does
  Close,          // a window of the client is closed as with its close box: `name` "folder" (Incoming/Saved Mail)
  Join,           // the chatter `name` joins the room
  Leave,          // the chatter `name` leaves the room
  Undeliverable,  // the screen name `name` can no longer receive mail
  End,            // the run stops
  Setting,        // before the program starts, the settings file's key `name` holds `text`
  In,             // the operator acts on a control of one of the program's windows (`window`)
  Crash,          // the machine dies, as in a power cut: the run stops and nothing more is written
};

struct ScriptAction {
  Micros at = 0;
  ScriptVerb verb = ScriptVerb::End;
  std::string name;
  std::string text;
  bool cancel = false;   // Answer: cancel the prompt
  bool yes = false;      // Box
  WindowCommand window;  // In
  int line = 0;          // where it was written, counted from 1
};

struct ParsedScript {
  std::vector<ScriptAction> actions;
  // Empty when the script is well formed; else "line N: " and what is wrong with it.
  std::string error;
  int errorLine = 0;
  bool ok() const { return error.empty(); }
};

// The client's window a script may close: its Incoming/Saved Mail.
inline constexpr std::string_view kClosableClientWindow = "folder";

// The buttons of the main window a script may click.
inline constexpr const char* kClickableButtons[] = {"Start", "Refresher", "PauseEverything", "Options"};

// Reads a whole script. Blank lines and lines whose first non-blank character is '#' are
// ignored; a byte-order mark and carriage returns at line ends are dropped. Each other line is
// a time in seconds (never decreasing from line to line), blanks, a verb and its arguments.
// The first malformed line stops the reading; nothing of a malformed script is returned.
//
// Besides the operator's and the room's actions, `0 setting KEY=VALUE` (at time 0 only) puts a
// key into the settings file before the program starts, so a script can carry its settings.
ParsedScript ParseScript(std::string_view text);

}  // namespace torvin
