/*
 * Turns a menu item's script name into the captions and command IDs that lead to it, by climbing
 * from the item to its root in a private menu form.
 */
#include "win32/driver/MenuNames.h"

#include <algorithm>

#include "win32/contract/ControlIds.h"

namespace torvin::win32::driver {

MenuNames::MenuNames() : all_(form_.All()) {}

int MenuNames::IdOf(const MenuItem* item) {
  const auto found = std::find(all_.begin(), all_.end(), item);
  // Position 3 in all_, the fourth item, gives 2003.
  return kMenuCommandBase + static_cast<int>(found - all_.begin());
}

MenuItem* MenuNames::ParentOf(const MenuItem* item) {
  for (MenuItem* candidate : all_) {
    if (std::find(candidate->children.begin(), candidate->children.end(), item) != candidate->children.end())
      return candidate;
  }
  return nullptr;
}

std::vector<ShownItem> MenuNames::PathTo(const std::string& name, std::string& popup) {
  std::vector<ShownItem> path;
  MenuItem* item = form_.Find(name);
  // Stops at the item without a parent, which is the pop-up and gets no step. A name that is
  // itself such a root gives an empty path and an empty popup.
  for (MenuItem* parent = item ? ParentOf(item) : nullptr; parent != nullptr; item = parent, parent = ParentOf(item)) {
    ShownItem step;
    step.caption = item->caption;
    step.submenu = !item->children.empty();
    step.id = step.submenu ? 0 : IdOf(item);
    path.insert(path.begin(), step);
  }
  popup = item && !path.empty() ? item->name : std::string();
  return path;
}

}  // namespace torvin::win32::driver
