#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

Hwnd Automation::WaitForPopupMenu() {
  const Hwnd frame = Frame();
  const std::uint32_t client = frame == 0 ? 0 : ws_.WindowProcessId(frame);
  // The first menu window of the client's, and whether it is shown.
  const auto clientMenu = [&] {
    Hwnd menu = ws_.FindWindow("#32768", std::nullopt);
    while (menu != 0 && ws_.WindowProcessId(menu) != client) menu = ws_.FindChild(0, menu, "#32768", std::nullopt);
    return menu;
  };
  Hwnd menu = 0;
  Repeat(
      "Pop-Up Menu", timeouts_.popupMenu,
      [&] {
        menu = clientMenu();
        return menu != 0 && ws_.IsWindowVisible(menu);
      },
      [&] { return menu == 0 ? std::string("no menu of the client's") : "a hidden menu " + Describe(menu); }, false);
  return menu != 0 && ws_.IsWindowVisible(menu) ? menu : 0;
}

void Automation::PostMenuKeys(Hwnd menu, const std::vector<MenuKey>& keys) {
  for (const MenuKey& key : keys) {
    ws_.PostMessage(menu, msg::kKeyDown, key.key, 0);
    if (!key.downOnly) ws_.PostMessage(menu, msg::kKeyUp, key.key, 0);
  }
}

bool Automation::ToolbarDropDown(int icon, bool movePointer, const std::vector<MenuKey>& keys) {
  const Hwnd iconWindow = ToolbarIcon(icon);
  const Point pointer = ws_.GetCursorPos();
  if (movePointer) {
    // Twips given to a pixel call: far beyond the screen, so the pointer lands in its corner.
    const Point corner = ws_.ScreenSizeTwips();
    ws_.SetCursorPos(corner.x, corner.y);
  }
  PostClick(ws_, iconWindow);
  const Hwnd menu = WaitForPopupMenu();
  if (menu != 0) PostMenuKeys(menu, keys);
  if (movePointer) ws_.SetCursorPos(pointer.x, pointer.y);
  return menu != 0;
}

void Automation::OpenFlashmailWindow() {
  ToolbarDropDown(3, true, {{vk::kUp}, {vk::kUp, true}, {vk::kRight}, {vk::kEnter}});
}

}  // namespace torvin
