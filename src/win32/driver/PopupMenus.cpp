#include "win32/driver/PopupMenus.h"

#include <chrono>
#include <thread>

#include "platform/win32/WideText.h"
#include "win32/driver/Input.h"
#include "win32/driver/OperatorWindows.h"

namespace torvin::win32::driver {

namespace {

constexpr UINT kGetMenuHandle = 0x01E1;  // MN_GETHMENU

// A wanted ID of 0 marks a step into a submenu, which is matched by its caption instead.
bool SameItem(const ShownItem& shown, const ShownItem& wanted) {
  if (wanted.id != 0) return shown.id == wanted.id;
  return shown.submenu && shown.caption == wanted.caption;
}

// Waits (bounded) for the process to show `count` pop-ups, and gives the innermost.
HWND AwaitPopup(DWORD process, std::size_t count) {
  // Looks every 10 ms for at most 3 seconds; the steady clock keeps the limit true if the system
  // time is changed.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < until) {
    const std::vector<HWND> popups = OpenPopups(process);
    // The list runs outermost first, so a count of 2 gives the first submenu even if more are
    // open.
    if (popups.size() >= count) return popups[count - 1];
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return nullptr;
}

}  // namespace

std::vector<HWND> OpenPopups(DWORD process) {
  std::vector<HWND> popups;
  for (HWND window = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, L"#32768", nullptr)) {
    if (IsWindowVisible(window) && ProcessOf(window) == process) popups.push_back(window);
  }
  // Each submenu opens above the menu it belongs to: the system lists it first.
  return {popups.rbegin(), popups.rend()};
}

std::optional<std::vector<ShownItem>> ReadPopup(HWND popup) {
  DWORD_PTR handle = 0;
  if (!SendMessageTimeoutW(popup, kGetMenuHandle, 0, 0, SMTO_ABORTIFHUNG, 2000, &handle) || handle == 0)
    return std::nullopt;
  const HMENU menu = reinterpret_cast<HMENU>(handle);
  const int count = GetMenuItemCount(menu);
  if (count < 0) return std::nullopt;
  std::vector<ShownItem> items;
  for (int position = 0; position < count; ++position) {
    wchar_t caption[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = caption;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return std::nullopt;
    ShownItem item;
    item.id = static_cast<int>(info.wID);
    item.caption = (info.fType & MFT_SEPARATOR) != 0 ? std::string("-") : Narrow(caption);
    item.checked = (info.fState & MFS_CHECKED) != 0;
    item.enabled = (info.fState & MFS_DISABLED) == 0;
    item.submenu = info.hSubMenu != nullptr;
    items.push_back(std::move(item));
  }
  return items;
}

bool ChooseInPopup(DWORD process, const std::vector<ShownItem>& path) {
  for (std::size_t depth = 0; depth < path.size(); ++depth) {
    // Depth 0 needs one open pop-up, depth 1 needs two, and so on.
    const HWND popup = AwaitPopup(process, depth + 1);
    if (popup == nullptr) return false;
    const std::optional<std::vector<ShownItem>> items = ReadPopup(popup);
    if (!items) return false;
    // The arrow keys pass over separators. A menu opened by the mouse has nothing selected, so the
    // first press selects its first item; a submenu opened by the right arrow starts on its first.
    int presses = depth == 0 ? 1 : 0;
    bool found = false;
    for (const ShownItem& item : *items) {
      if (SameItem(item, path[depth])) {
        found = true;
        break;
      }
      // With the items A, separator, B and B wanted, the outermost menu takes 1 + 1 = 2 presses
      // and a submenu takes 1. Disabled items are counted as well.
      if (item.caption != "-") ++presses;
    }
    // Leaves the pop-ups open; closing them is up to the caller, through ClosePopups.
    if (!found) return false;
    for (int press = 0; press < presses; ++press) PostKey(popup, VK_DOWN);
    PostKey(popup, depth + 1 < path.size() ? VK_RIGHT : VK_RETURN);
  }
  return true;
}

void ClosePopups(DWORD process) {
  // Walks the list backwards, because it is ordered outermost first.
  std::vector<HWND> popups = OpenPopups(process);
  for (auto it = popups.rbegin(); it != popups.rend(); ++it) PostKey(*it, VK_ESCAPE);
}

}  // namespace torvin::win32::driver
