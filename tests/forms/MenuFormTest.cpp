// Which items of the pop-up menus the operator can choose: the one rule that the native pop-up,
// the command sent as its choice and the scripted `menu` verb share.

#include <gtest/gtest.h>

#include <functional>

#include "core/forms/MenuForm.h"

namespace torvin {
namespace {

TEST(MenuChoice, OnlyAShownEnabledCommandUnderShownEnabledSubmenusCanBeChosen) {
  struct Case {
    const char* what;
    const char* item;
    std::function<void(MenuForm&)> change;
    bool choosable;
  };
  const Case cases[] = {
      {"an item of a submenu", "Text27", nullptr, true},
      {"an item of the pop-up itself", "Text39", nullptr, true},
      {"a disabled item", "Text29", nullptr, false},
      {"a hidden item", "ItemName3", nullptr, false},
      {"an item under a disabled submenu", "Text27", [](MenuForm& m) { m.Find("Text26")->enabled = false; }, false},
      {"an item under a hidden submenu", "Text4", [](MenuForm& m) { m.Find("Text2")->visible = false; }, false},
      {"a submenu", "Text26", nullptr, false},
      {"a separator", "Text12", nullptr, false},
      {"a pop-up", "Text1", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuForm menu;
    if (c.change) c.change(menu);
    MenuItem& item = *menu.Find(c.item);
    EXPECT_EQ(item.CanChoose(), c.choosable);
    bool ran = false;
    item.onClick = [&] { ran = true; };
    item.Click();
    EXPECT_EQ(ran, c.choosable);
  }
}

}  // namespace
}  // namespace torvin
