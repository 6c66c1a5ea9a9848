#pragma once

#include <string>
#include <vector>

#include "core/forms/MenuForm.h"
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

 private:
  int IdOf(const MenuItem* item);
  MenuItem* ParentOf(const MenuItem* item);

  MenuForm form_;
  std::vector<MenuItem*> all_;
};

}  // namespace torvin::win32::driver
