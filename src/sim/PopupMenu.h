#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/ClientCore.h"

namespace torvin::sim {

// One item of a drop-down menu: a label and either an action or a submenu.
struct MenuItem {
  std::string label;
  std::function<void()> action;
  std::vector<MenuItem> submenu;
};

// The client's drop-down and pop-up menus, one open at a time, each a visible top-level "#32768"
// window that takes keys as a menu does: Down and Up move the highlight (wrapping; from no
// highlight Down goes to the first item and Up to the last), Right opens the highlighted item's
// submenu with its first item highlighted, Left closes it, Enter runs the highlighted item (or
// opens its submenu), Escape closes the menu. Keys act when they go down. Escape sent to the frame
// closes the menu too. A menu on show runs a modal loop until it closes.
class PopupMenus {
 public:
  explicit PopupMenus(ClientCore& core) : core_(core) {}

  // Shows `items` after the menu latency, in place of any menu open or about to open. With `now`
  // (a pop-up of a window's icon) it shows at once, and a pop-up already showing stays.
  void Open(std::vector<MenuItem> items, bool now = false);
  void CloseOpen();
  bool IsOpen() const { return core_.Exists(window_); }

 private:
  void Show(std::vector<MenuItem> items);
  void Key(int key);
  void Run(const MenuItem& item);
  const std::vector<MenuItem>& Current() const;

  ClientCore& core_;
  Hwnd window_ = 0;
  int generation_ = 0;  // a menu on its way shows only if nothing closed or replaced it meanwhile
  std::vector<MenuItem> items_;
  int highlight_ = -1;
  int subHighlight_ = -1;  // -1: no submenu open
};

}  // namespace torvin::sim
