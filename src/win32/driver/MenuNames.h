#pragma once

#include <string>
#include <vector>

#include "menus/MenuForm.h"
#include "win32/driver/PopupMenus.h"

namespace torvin::win32::driver {

// The names the scripts give the server's menu items, and the command IDs the server gives them
// (its base plus the item's place in the menu's order): a menu form of the driver's own, never
// shown, consulted for names only.
class MenuNames {
 public:
  MenuNames();
  // The steps from the pop-up down to the item `name` (the pop-up itself left out), and the
  // pop-up's name ("Text1" or "Ignore"); no steps when there is no such item.
  std::vector<ShownItem> PathTo(const std::string& name, std::string& popup);
  // The name of an item shown in a pop-up: by its command ID, or by the caption of an item that
  // opens a submenu; empty when unknown.
  std::string NameOf(const ShownItem& item);
  // The pop-up that shows these items: the root above the first named one.
  std::string PopupOf(const std::vector<ShownItem>& items);

 private:
  int IdOf(const MenuItem* item);
  MenuItem* ParentOf(const MenuItem* item);

  MenuForm form_;
  std::vector<MenuItem*> all_;
};

}  // namespace torvin::win32::driver
