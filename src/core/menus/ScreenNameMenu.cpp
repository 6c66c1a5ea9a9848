#include "menus/ScreenNameMenu.h"

#include "intake/RequestQueues.h"
#include "util/Text.h"

namespace torvin {

void BanByHand(MainState& main, const std::string& name) {
  main.chatQueue.Append(name + ", You Are Now Banned!");
  main.List4.Add(name);
  RemoveRequestsOf(main.mailQueue, name);
}

void WireScreenNameMenu(MenuForm& menu, MainState& main) {
  for (int k = 0; k < MenuForm::kNameItems; ++k) {
    MenuItem& item = menu.NameItem(k);
    // The caption at the moment of the click: the filler rewrites it before every pop-up.
    item.onClick = [&item, &main] { BanByHand(main, item.caption); };
  }
}

}  // namespace torvin
