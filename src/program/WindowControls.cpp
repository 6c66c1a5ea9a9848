/*
 * Lets a script work the server's windows by name. Two tables translate its words: kControls gives
 * the kind of each window and control pair, kActions the action behind each verb, and ActionFits
 * tells which actions a kind takes. ActOnWindow then carries out a command through one helper per
 * window, and returns an empty string when it was accepted or the reason when it was refused. The
 * helpers do not repeat the kind check, so a command must have passed ActionFits before it gets
 * there.
 */
#include "program/WindowControls.h"

#include "app/Server.h"

namespace torvin {

namespace {

// The window is part of the key because control names repeat: List1 belongs to both Main and
// Messages, and Reset or Start to one window only.
struct ControlRow {
  const char* window;
  const char* control;
  ControlKind kind;
};

// Every control a script may act on; labels and timers take no action.
constexpr ControlRow kControls[] = {
    {"Main", "List1", ControlKind::ListBox},        {"Main", "List4", ControlKind::ListBox},
    {"Main", "List2", ControlKind::ListBox},        {"Main", "Start", ControlKind::Button},
    {"Main", "Refresher", ControlKind::Button},     {"Main", "PauseEverything", ControlKind::Button},
    {"Main", "Options", ControlKind::Button},       {"Stats", "Reset", ControlKind::Button},
    {"Stats", "Brag", ControlKind::Button},         {"Stats", "Reset1", ControlKind::Button},
    {"Stats", "Brag1", ControlKind::Button},        {"Messages", "MessageText", ControlKind::TextBox},
    {"Messages", "Add", ControlKind::Button},       {"Messages", "List1", ControlKind::ListBox},
    {"Messages", "Save", ControlKind::Button},      {"Ban", "Check2", ControlKind::CheckBox},
    {"Ban", "Check3", ControlKind::CheckBox},       {"Ban", "Combo1", ControlKind::ComboBox},
    {"ChatRoom", "Text1", ControlKind::TextBox},    {"ChatRoom", "Text2", ControlKind::TextBox},
    {"ChatRoom", "SendMe", ControlKind::Button},
};

struct ActionRow {
  const char* word;
  ControlAction action;
};

// "key" maps straight to the Enter key and leaves no choice of another. "close" is meant for a
// window, so ActionFits accepts it for no control kind.
constexpr ActionRow kActions[] = {
    {"click", ControlAction::Click},         {"type", ControlAction::Type},
    {"key", ControlAction::KeyEnter},        {"select", ControlAction::Select},
    {"dblclick", ControlAction::DoubleClick}, {"rightclick", ControlAction::RightClick},
    {"tick", ControlAction::Tick},           {"untick", ControlAction::Untick},
    {"set", ControlAction::Set},            {"close", ControlAction::Close},
};

// An unknown name counts as not shown, which makes ActOnWindow refuse it before it looks for a
// helper.
bool Shown(Server& server, const std::string& window) {
  if (window == "Main") return server.state().form.visible;
  if (window == "Stats") return server.statistics().Form().Visible();
  if (window == "Messages") return server.chatMessages().Form().Visible();
  if (window == "Ban") return server.banOptions().Form().Visible();
  if (window == "ChatRoom") return server.chatRoom().Form().Visible();
  return false;
}

// Main goes through Server::Close, the same call that ends a scenario run, while the others use
// their own window's Close.
void CloseWindow(Server& server, const std::string& window) {
  if (window == "Main") server.Close();
  if (window == "Stats") server.statistics().Close();
  if (window == "Messages") server.chatMessages().Close();
  if (window == "Ban") server.banOptions().Close();
  if (window == "ChatRoom") server.chatRoom().Close();
}

// Entry N of the list, or why there is none.
std::string SelectEntry(ListBox& list, const WindowCommand& command) {
  // Entries count from 0: a list of 3 takes 0 to 2 and refuses 3, and an empty list refuses 0 too.
  // The index must not be negative here.
  if (command.index >= list.Count()) {
    return command.control + " of " + command.window + " has " + std::to_string(list.Count()) +
           " entries, so there is no entry " + std::to_string(command.index);
  }
  list.Select(command.index);
  return {};
}

// Button clicks cannot be refused: after the click, list is null and the empty result is returned.
std::string ActOnMain(Server& server, const WindowCommand& command) {
  MainState& state = server.state();
  const ControlAction action = command.action;
  if (command.control == "Start") state.Start.Click();
  if (command.control == "Refresher") state.Refresher.Click();
  if (command.control == "PauseEverything") state.PauseEverything.Click();
  if (command.control == "Options") state.Options.Click();
  ListBox* list = command.control == "List1"   ? &state.List1
                  : command.control == "List4" ? &state.List4
                  : command.control == "List2" ? &state.List2
                                               : nullptr;
  if (!list) return {};
  // Tested before the lists are told apart, because selecting works on all three. A double or
  // right click on List1 or List2 is accepted but has no effect.
  if (action == ControlAction::Select) return SelectEntry(*list, command);
  // Of the three lists only the banned list answers the mouse.
  if (list != &state.List4) return {};
  if (action == ControlAction::DoubleClick) server.bannedList().DoubleClick();
  if (action == ControlAction::RightClick) server.bannedList().MouseDown(MouseButton::Right);
  return {};
}

// Type only sets the text; KeyEnter is a separate command that runs the box's Enter handling on
// whatever text is there by then. A script therefore needs both, in that order, to enter a new
// message.
std::string ActOnMessages(ChatMessages& messages, const WindowCommand& command) {
  const ControlAction action = command.action;
  if (command.control == "MessageText") {
    if (action == ControlAction::Type) messages.MessageText().SetText(command.text);
    if (action == ControlAction::KeyEnter) messages.EnterInMessageText();
  }
  // The action is not looked at for the buttons, as Click is the only one ActionFits allows them.
  if (command.control == "Add") messages.Add().Click();
  if (command.control == "Save") messages.SaveButton().Click();
  if (command.control == "List1") {
    if (action == ControlAction::Select) return SelectEntry(messages.List1(), command);
    if (action == ControlAction::DoubleClick) messages.DoubleClickList();
  }
  return {};
}

std::string ActOnBan(BanOptions& ban, const WindowCommand& command) {
  const ControlAction action = command.action;
  if (command.control == "Check2" || command.control == "Check3") {
    CheckBox& box = command.control == "Check2" ? ban.Check2() : ban.Check3();
    // Anything but Tick clears the box, which is right only because Untick is the one other action
    // allowed here.
    box.SetValue(action == ControlAction::Tick ? 1 : 0);
  }
  if (command.control == "Combo1") {
    ComboBox& combo = ban.Combo1();
    // Set hands over free text through TypeMistakes, while Select copies the text of a listed
    // entry into the box.
    if (action == ControlAction::Set) ban.TypeMistakes(command.text);
    if (action == ControlAction::Select) {
      // Kept as an int to compare with the index without mixing signs. With 5 entries, 4 is the
      // last one accepted.
      const int count = static_cast<int>(combo.Items().size());
      if (command.index >= count) {
        return "Combo1 of Ban lists " + std::to_string(count) + " entries, so there is no entry " +
               std::to_string(command.index);
      }
      combo.SetText(combo.Items()[static_cast<std::size_t>(command.index)]);
    }
  }
  return {};
}

// Only Text2 reacts to Enter; the same key on Text1 is accepted and changes nothing.
std::string ActOnChatRoom(ChatRoomWindow& room, const WindowCommand& command) {
  const ControlAction action = command.action;
  if (command.control == "Text1" && action == ControlAction::Type) room.Text1.SetText(command.text);
  if (command.control == "Text2") {
    if (action == ControlAction::Type) room.Text2.SetText(command.text);
    if (action == ControlAction::KeyEnter) room.EnterInText2();
  }
  if (command.control == "SendMe") room.SendMe.Click();
  return {};
}

std::string ActOnStats(StatisticsWindow& stats, const WindowCommand& command) {
  if (command.control == "Reset") stats.Reset.Click();
  if (command.control == "Brag") stats.Brag.Click();
  if (command.control == "Reset1") stats.Reset1.Click();
  if (command.control == "Brag1") stats.Brag1.Click();
  return {};
}

}  // namespace

// Compares the characters, case included, so "main" does not match "Main".
bool IsScriptWindow(std::string_view window) {
  for (const char* name : kScriptWindows) {
    if (window == name) return true;
  }
  return false;
}

// nullopt also covers a known control on the wrong window, such as Start on Stats.
std::optional<ControlKind> ScriptControlKind(std::string_view window, std::string_view control) {
  for (const ControlRow& row : kControls) {
    if (window == row.window && control == row.control) return row.kind;
  }
  return std::nullopt;
}

// Follows the table's order: Ban gives "Check2, Check3, Combo1", and a window without controls
// gives an empty string.
std::string ScriptControlsOf(std::string_view window) {
  std::string names;
  for (const ControlRow& row : kControls) {
    if (window != row.window) continue;
    if (!names.empty()) names += ", ";
    names += row.control;
  }
  return names;
}

std::optional<ControlAction> ControlActionNamed(std::string_view word) {
  for (const ActionRow& row : kActions) {
    if (word == row.word) return row.action;
  }
  return std::nullopt;
}

// The switch has no default, so a compiler can warn when a new kind is added without its actions.
bool ActionFits(ControlKind kind, ControlAction action) {
  switch (kind) {
    case ControlKind::Button:
      return action == ControlAction::Click;
    case ControlKind::TextBox:
      return action == ControlAction::Type || action == ControlAction::KeyEnter;
    case ControlKind::ListBox:
      return action == ControlAction::Select || action == ControlAction::DoubleClick ||
             action == ControlAction::RightClick;
    case ControlKind::CheckBox:
      return action == ControlAction::Tick || action == ControlAction::Untick;
    case ControlKind::ComboBox:
      return action == ControlAction::Set || action == ControlAction::Select;
  }
  return false;
}

const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::TextBox: return "text box";
    case ControlKind::ListBox: return "list box";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::ComboBox: return "combo box";
  }
  return "";
}

// Keep these texts in step with ActionFits and the words in kActions; nothing ties them together.
const char* ActionsOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "click";
    case ControlKind::TextBox: return "type TEXT or key Enter";
    case ControlKind::ListBox: return "select N, dblclick or rightclick";
    case ControlKind::CheckBox: return "tick or untick";
    case ControlKind::ComboBox: return "set TEXT or select N";
  }
  return "";
}

const char* WindowStateName(WindowState state) {
  switch (state) {
    case WindowState::Shown: return "shown";
    case WindowState::Hidden: return "hidden";
    case WindowState::Unloaded: return "unloaded";
  }
  return "";
}

// The window must be shown even for Close, so closing a hidden window is refused and not silently
// ignored.
std::string ActOnWindow(Server& server, const WindowCommand& command) {
  if (!Shown(server, command.window)) return "the window " + command.window + " is not shown";
  // Handled ahead of the helpers because closing concerns the window and not one of its controls.
  if (command.action == ControlAction::Close) {
    CloseWindow(server, command.window);
    return {};
  }
  if (command.window == "Main") return ActOnMain(server, command);
  if (command.window == "Stats") return ActOnStats(server.statistics(), command);
  if (command.window == "Messages") return ActOnMessages(server.chatMessages(), command);
  if (command.window == "Ban") return ActOnBan(server.banOptions(), command);
  if (command.window == "ChatRoom") return ActOnChatRoom(server.chatRoom(), command);
  return {};
}

}  // namespace torvin
