#include "core/control/BannedList.h"

#include <string>

#include "core/forms/FormOps.h"

namespace torvin {

void BannedList::DoubleClick() {
  // The selection is the operator's: it names the ban to lift.
  const int selected = ctx_.state.List4.ListIndex();
  if (selected < 0) return;
  BannedNames& banned = ctx_.state.banned;
  ctx_.state.chatQueue.Append(banned.At(selected) + ", You Are Now Unbanned!");
  banned.Remove(selected);
}

void BannedList::MouseDown(MouseButton button) {
  if (button != MouseButton::Right) return;
  GiveFocus(ctx_.state.form, "List4");
  FillIgnoreMenu();
  const Rect& list = ctx_.state.List4.bounds;
  ctx_.menu.Popup(ctx_.menu.Ignore, list.left, list.Bottom());
}

void BannedList::FillIgnoreMenu() {
  MenuForm& menu = ctx_.menu;
  // The placeholder is shown before the name items are hidden, so the menu keeps a visible line
  // throughout the refill.
  menu.ScreenNames.visible = true;
  for (int k = 0; k < MenuForm::kNameItems; ++k) menu.NameItem(k).visible = false;
  ctx_.loop.PumpEvents();

  ListBox& people = ctx_.state.List6;
  people.Clear();
  for (const std::string& name : ctx_.aol.room.RoomMembers()) {
    if (!duplicate_(people, name)) people.Add(name);
  }
  // The list is read again on every turn: a handler that ran while events were pumped may have
  // changed it.
  for (int i = 0; i < people.Count(); ++i) {
    ctx_.loop.PumpEvents();
    const std::string& name = people.Item(i);
    if (name.empty()) break;
    if (i < MenuForm::kNameItems) {
      MenuItem& item = menu.NameItem(i);
      item.caption = name;
      item.visible = true;
    }
  }
  if (menu.NameItem(0).visible || menu.NameItem(1).visible) menu.ScreenNames.visible = false;
}

}  // namespace torvin
