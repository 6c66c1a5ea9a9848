#include "win32/driver/ControlActions.h"

#include "win32/driver/Input.h"
#include "win32/driver/OperatorWindows.h"
#include "win32/driver/Typing.h"

namespace torvin::win32::driver {

namespace {

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result)) return LB_ERR;
  return static_cast<LRESULT>(result);
}

std::string NoEntry(const WindowCommand& command, LRESULT count) {
  return command.control + " of " + command.window + " lists " + std::to_string(count) +
         " entries, so there is no entry " + std::to_string(command.index);
}

// Where entry `index` of a list box is, scrolled into view first as the operator would.
POINT EntryPoint(HWND list, int index) {
  const LRESULT height = std::max<LRESULT>(1, Ask(list, LB_GETITEMHEIGHT, 0));
  RECT client{};
  GetClientRect(list, &client);
  const LRESULT rows = std::max<LRESULT>(1, (client.bottom - client.top) / height);
  LRESULT top = Ask(list, LB_GETTOPINDEX);
  if (index < top || index >= top + rows) {
    Ask(list, LB_SETTOPINDEX, static_cast<WPARAM>(index));
    top = Ask(list, LB_GETTOPINDEX);
  }
  return POINT{4, static_cast<LONG>((index - top) * height + height / 2)};
}

// Where the pointer goes for a list's double- or right-click: on the selected entry, or in the
// middle when none is selected.
POINT SelectedPoint(HWND list) {
  const LRESULT selected = Ask(list, LB_GETCURSEL);
  return selected >= 0 ? EntryPoint(list, static_cast<int>(selected)) : Middle(list);
}

// The arrow keys that move a combo box's selection to entry `index`; the combo box tells its
// window of each change, as it does for the operator's keys.
void SelectByKeys(HWND combo, int index) {
  HWND keys = FindWindowExW(combo, nullptr, L"Edit", nullptr);
  if (keys == nullptr) keys = combo;
  LRESULT current = Ask(combo, CB_GETCURSEL);
  if (current < 0) {
    PostKey(keys, VK_DOWN);
    current = 0;
  }
  for (; current < index; ++current) PostKey(keys, VK_DOWN);
  for (; current > index; --current) PostKey(keys, VK_UP);
}

std::string Act(HWND control, const WindowCommand& command) {
  switch (command.action) {
    case ControlAction::Click:
      PostMessageW(control, BM_CLICK, 0, 0);
      return {};
    case ControlAction::Tick:
    case ControlAction::Untick: {
      const bool ticked = Ask(control, BM_GETCHECK) == BST_CHECKED;
      if (ticked != (command.action == ControlAction::Tick)) PostMessageW(control, BM_CLICK, 0, 0);
      return {};
    }
    case ControlAction::Type:
      TypeKeyByKey(control, command.text);
      return {};
    case ControlAction::KeyEnter:
      PostEnter(control);
      return {};
    case ControlAction::Set: {
      HWND edit = FindWindowExW(control, nullptr, L"Edit", nullptr);
      if (edit != nullptr) TypeKeyByKey(edit, command.text);
      return {};
    }
    case ControlAction::Select: {
      const bool combo = ClassOf(control) == L"ComboBox";
      const LRESULT count = Ask(control, combo ? CB_GETCOUNT : LB_GETCOUNT);
      if (command.index >= count) return NoEntry(command, std::max<LRESULT>(0, count));
      if (combo) {
        SelectByKeys(control, command.index);
      } else {
        PostLeftClick(control, EntryPoint(control, command.index));
      }
      return {};
    }
    case ControlAction::DoubleClick:
      PostDoubleClick(control, SelectedPoint(control));
      return {};
    case ControlAction::RightClick:
      PostRightClick(control, SelectedPoint(control));
      return {};
    case ControlAction::Close:
      return {};
  }
  return {};
}

}  // namespace

std::string ActOnRealWindow(const WindowCommand& command) {
  const HWND window = FindOperatorWindow(command.window);
  if (!Shown(window)) return "the window " + command.window + " is not shown";
  if (command.action == ControlAction::Close) {
    // The close box: the system command it sends, which closes the window as the program wants.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return {};
  }
  const HWND control = FindControl(window, command.window, command.control);
  if (control == nullptr) return "the window " + command.window + " has no control " + command.control;
  if (!TakesInput(control)) return {};
  return Act(control, command);
}

}  // namespace torvin::win32::driver
