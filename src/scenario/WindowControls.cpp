/*
 * Turns scripted operator commands into calls on the running server's window models, and answers
 * what a script may name and do. ActOnWindow finds the window's instance through its control
 * table, refuses if it is not shown, then either closes it or looks up the control's model and
 * applies the action with Act. It does not call ActionFits or ScriptControlKind itself, so those
 * checks belong before it. Refusals travel back as text.
 */
#include "scenario/WindowControls.h"

#include <variant>

#include "core/app/Server.h"
#include "core/windows/OperatorControls.h"

namespace torvin {

namespace {

struct ActionRow {
  const char* word;
  ControlAction action;
};

// ControlActionNamed matches these words whole and case-sensitively; ActionsOf spells most of them
// out in its messages, so the two change together.
constexpr ActionRow kActions[] = {
    {"click", ControlAction::Click},
    {"type", ControlAction::Type},
    {"key", ControlAction::KeyEnter},
    {"select", ControlAction::Select},
    {"dblclick", ControlAction::DoubleClick},
    {"rightclick", ControlAction::RightClick},
    {"tick", ControlAction::Tick},
    {"untick", ControlAction::Untick},
    {"set", ControlAction::Set},
    {"close", ControlAction::Close},
};

// The running server's instance of the window a control table belongs to.
MainState& Instance(Server& server, const ControlRow<MainState>*) { return server.state(); }
// The row pointer serves only as a tag: its type picks the overload and it is not dereferenced, so
// each window type with a table needs its own Instance.
StatisticsWindow& Instance(Server& server, const ControlRow<StatisticsWindow>*) { return server.statistics(); }
ChatMessages& Instance(Server& server, const ControlRow<ChatMessages>*) { return server.chatMessages(); }
BanOptions& Instance(Server& server, const ControlRow<BanOptions>*) { return server.banOptions(); }
ChatRoomWindow& Instance(Server& server, const ControlRow<ChatRoomWindow>*) { return server.chatRoom(); }

// Whether a window shows, and closing it as the operator does: the main window's form is the
// server's own, and closing it ends the server.
bool IsShown(MainState& main) { return main.form.visible; }
// MainState has its own plain overload, which wins over this template on an exact match.
template <class Window>
bool IsShown(Window& window) {
  return window.Form().Visible();
}
void CloseShown(Server& server, MainState&) { server.Close(); }
template <class Window>
void CloseShown(Server&, Window& window) {
  window.Close();
}

// The lambda is generic because each table has its own row type; that type picks Instance, whose
// result picks IsShown.
bool Shown(Server& server, const std::string& window) {
  return VisitControlTable(window, false, [&](auto rows) { return IsShown(Instance(server, rows.data())); });
}

void CloseWindow(Server& server, const std::string& window) {
  VisitControlTable(window, false, [&](auto rows) {
    CloseShown(server, Instance(server, rows.data()));
    return true;
  });
}

// The model of the control the command names, in the running server.
std::optional<ControlRef> ModelOf(Server& server, const WindowCommand& command) {
  // The return type is written out because the two returns have different types, from which none
  // could be deduced.
  return VisitControlTable(command.window, std::optional<ControlRef>(), [&](auto rows) -> std::optional<ControlRef> {
    if (const auto* row = RowNamed(rows, command.control)) return row->model(Instance(server, row));
    return std::nullopt;
  });
}

// Why entry N is not there, or empty text.
std::string MissingEntry(const WindowCommand& command, int count, const char* has) {
  // Entries count from 0: with 3 entries, index 2 passes and index 3 gives "3 entries, so there is
  // no entry 3".
  if (command.index < count) return {};
  return command.control + " of " + command.window + " " + has + " " + std::to_string(count) +
         " entries, so there is no entry " + std::to_string(command.index);
}

// What the operator's action does to each kind of control, as the user-interface event would.
struct Act {
  const WindowCommand& command;

  std::string operator()(Label*) const { return {}; }
  std::string operator()(BarChart*) const { return {}; }
  // Clicks without looking at the action, since a click is the only one ActionFits allows a
  // button.
  std::string operator()(Button* button) const {
    button->Click();
    return {};
  }
  std::string operator()(TextBox* box) const {
    if (command.action == ControlAction::Type) box->SetText(command.text);
    // Enter leaves the text alone here; with no handler set it does nothing and still counts as
    // carried out.
    if (command.action == ControlAction::KeyEnter && box->onEnter) box->onEnter();
    return {};
  }
  std::string operator()(ListBox* list) const {
    if (command.action == ControlAction::Select) {
      // Checked before selecting, so a refused command leaves the selection as it was.
      std::string missing = MissingEntry(command, list->Count(), "has");
      if (missing.empty()) list->Select(command.index);
      return missing;
    }
    if (command.action == ControlAction::DoubleClick && list->onDoubleClick) list->onDoubleClick();
    if (command.action == ControlAction::RightClick && list->onMouseDown) list->onMouseDown(MouseButton::Right);
    return {};
  }
  std::string operator()(CheckBox* box) const {
    // Tick gives 1; every other action, Untick included, gives 0.
    box->SetValue(command.action == ControlAction::Tick ? 1 : 0);
    return {};
  }
  std::string operator()(ComboBox* combo) const {
    if (command.action == ControlAction::Set) {
      // A combo box with a handler gets the text through it alone; SetText here is for those
      // without one.
      if (combo->onTyped) {
        combo->onTyped(command.text);
      } else {
        combo->SetText(command.text);
      }
    }
    if (command.action == ControlAction::Select) {
      const int count = static_cast<int>(combo->Items().size());
      std::string missing = MissingEntry(command, count, "lists");
      // Selecting works by text: with entries "a" and "b", index 1 sets the text to "b", and
      // onTyped is not called from here.
      if (missing.empty()) combo->SetText(combo->Items()[static_cast<std::size_t>(command.index)]);
      return missing;
    }
    return {};
  }
};

}  // namespace

bool IsScriptWindow(std::string_view window) {
  for (const char* name : kOperatorWindows) {
    if (window == name) return true;
  }
  return false;
}

namespace {
// Labels and charts are only looked at: a script has nothing to do to them.
bool OnlyLookedAt(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::BarChart; }
}  // namespace

std::optional<ControlKind> ScriptControlKind(std::string_view window, std::string_view control) {
  const std::optional<ControlInfo> info = ControlInfoOf(window, control);
  // An unknown name and a label or chart give the same empty result, so a caller cannot tell them
  // apart by it.
  if (!info || OnlyLookedAt(info->kind)) return std::nullopt;
  return info->kind;
}

std::string ScriptControlsOf(std::string_view window) {
  std::string names;
  for (const ControlInfo& info : ControlsOf(window)) {
    if (OnlyLookedAt(info.kind)) continue;
    // Looks at the names gathered so far, not at the loop position, so a skipped label at the
    // front leaves no stray comma.
    if (!names.empty()) names += ", ";
    names += info.name;
  }
  return names;
}

std::optional<ControlAction> ControlActionNamed(std::string_view word) {
  for (const ActionRow& row : kActions) {
    if (word == row.word) return row.action;
  }
  return std::nullopt;
}

// Close fits no kind, since it acts on the window and not on a control.
bool ActionFits(ControlKind kind, ControlAction action) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::BarChart:
      return false;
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
    case ControlKind::Label:
      return "label";
    case ControlKind::Button:
      return "button";
    case ControlKind::TextBox:
      return "text box";
    case ControlKind::ListBox:
      return "list box";
    case ControlKind::CheckBox:
      return "check box";
    case ControlKind::ComboBox:
      return "combo box";
    case ControlKind::BarChart:
      return "bar chart";
  }
  return "";
}

// Must stay in step with ActionFits, which decides what fits; this only words it.
const char* ActionsOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::BarChart:
      return "nothing";
    case ControlKind::Button:
      return "click";
    case ControlKind::TextBox:
      return "type TEXT or key Enter";
    case ControlKind::ListBox:
      return "select N, dblclick or rightclick";
    case ControlKind::CheckBox:
      return "tick or untick";
    case ControlKind::ComboBox:
      return "set TEXT or select N";
  }
  return "";
}

const char* WindowStateName(WindowState state) {
  switch (state) {
    case WindowState::Shown:
      return "shown";
    case WindowState::Hidden:
      return "hidden";
    case WindowState::Unloaded:
      return "unloaded";
  }
  return "";
}

std::string ActOnWindow(Server& server, const WindowCommand& command) {
  // Comes first, so even a close is refused on a window that is not shown.
  if (!Shown(server, command.window)) return "the window " + command.window + " is not shown";
  if (command.action == ControlAction::Close) {
    CloseWindow(server, command.window);
    return {};
  }
  const std::optional<ControlRef> model = ModelOf(server, command);
  if (!model) return {};
  return std::visit(Act{command}, *model);
}

}  // namespace torvin
