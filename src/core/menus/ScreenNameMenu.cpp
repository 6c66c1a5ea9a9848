#include "core/menus/ScreenNameMenu.h"

#include "core/intake/DropMailRequests.h"
#include "core/util/Text.h"

namespace torvin {

void BanByHand(MainState& main, ServingRecord& record, const std::string& name) {
  main.chatQueue.Append(name + ", You Are Now Banned!");
  main.banned.Add(name);
  DropMailRequestsOf(main.mailQueue, name, record);
}

void WireScreenNameMenu(MenuForm& menu, MainState& main, ServingRecord& record) {
  for (int k = 0; k < MenuForm::kNameItems; ++k) {
    MenuItem& item = menu.NameItem(k);
    // The caption at the moment of the click: the filler rewrites it before every pop-up.
    item.onClick = [&item, &main, &record] { BanByHand(main, record, item.caption); };
  }
}

}  // namespace torvin
