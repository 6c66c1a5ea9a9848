#include "core/aol/ClientWindows.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

Hwnd ClientWindows::WaitForPopupMenu() {
  WindowSystem& ws = ctx_.ws();
  const Hwnd frame = Frame();
  const std::uint32_t client = frame == 0 ? 0 : ws.WindowProcessId(frame);
  // The first menu window of the client's, and whether it is shown.
  const auto clientMenu = [&] {
    Hwnd menu = ws.FindWindow("#32768", std::nullopt);
    while (menu != 0 && ws.WindowProcessId(menu) != client) menu = ws.FindChild(0, menu, "#32768", std::nullopt);
    return menu;
  };
  Hwnd menu = 0;
  ctx_.Repeat(
      "Pop-Up Menu", ctx_.timeouts().popupMenu,
      [&] {
        menu = clientMenu();
        return menu != 0 && ws.IsWindowVisible(menu);
      },
      [&] { return menu == 0 ? std::string("no menu of the client's") : "a hidden menu " + ctx_.Describe(menu); },
      false);
  return menu != 0 && ws.IsWindowVisible(menu) ? menu : 0;
}

void ClientWindows::PostMenuKeys(Hwnd menu, const std::vector<MenuKey>& keys) {
  for (const MenuKey& key : keys) {
    ctx_.ws().PostMessage(menu, msg::kKeyDown, key.key, 0);
    if (!key.downOnly) ctx_.ws().PostMessage(menu, msg::kKeyUp, key.key, 0);
  }
}

bool ClientWindows::ToolbarDropDown(int icon, bool movePointer, const std::vector<MenuKey>& keys) {
  WindowSystem& ws = ctx_.ws();
  const Hwnd iconWindow = ToolbarIcon(icon);
  const Point pointer = ws.GetCursorPos();
  if (movePointer) {
    // Twips given to a pixel call: far beyond the screen, so the pointer lands in its corner.
    const Point corner = ws.ScreenSizeTwips();
    ws.SetCursorPos(corner.x, corner.y);
  }
  PostClick(ws, iconWindow);
  const Hwnd menu = WaitForPopupMenu();
  if (menu != 0) PostMenuKeys(menu, keys);
  if (movePointer) ws.SetCursorPos(pointer.x, pointer.y);
  return menu != 0;
}

void ClientWindows::OpenFlashmailWindow() {
  ToolbarDropDown(3, true, {{vk::kUp}, {vk::kUp, true}, {vk::kRight}, {vk::kEnter}});
}

}  // namespace torvin
