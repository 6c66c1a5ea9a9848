#include "core/windows/ChatMessages.h"

#include <string>

#include "core/forms/FormOps.h"
#include "core/util/Numeric.h"

namespace torvin {

ChatMessages::ChatMessages(SettingsStore& store) : store_(store) {
  add_.onClick = [this] { AddMessage(); };
  save_.onClick = [this] { Save(); };
  messageText_.onEnter = [this] { EnterInMessageText(); };
  list1_.onDoubleClick = [this] { DoubleClickList(); };
  messageText_.bounds = {150, 150, 3000, 345};
  add_.bounds = {3240, 135, 1110, 375};
  list1_.bounds = {150, 630, 4200, 2130};
  save_.bounds = {150, 2880, 4200, 390};
}

void ChatMessages::Load() { LoadAs(WindowState::Hidden); }

void ChatMessages::LoadAs(WindowState state) {
  if (form_.Loaded()) return;
  form_.SetState(state);
  form_.topmost = true;
  CenterForm(form_, form_.Screen());
  const std::string last = ReadSetting(store_, "Messages");
  if (!IsNumeric(last)) return;
  // Indexes 0 up to the stored one (a fraction ends the count below it). The list holds at most
  // ListBox::kMaxItems entries: a larger stored index (a hand-edited file) reads no further than
  // that instead of reading keys without end.
  const double m = NumericValue(last);
  // A stored "2" reads Message0 to Message2; "-1", an empty list, reads nothing because 0 <= -1
  // fails at once.
  for (int i = 0; i <= m && i < ListBox::kMaxItems; ++i) {
    list1_.Add(ReadSetting(store_, "Message" + std::to_string(i)));
  }
}

void ChatMessages::Show() {
  LoadAs(WindowState::Shown);
  form_.SetState(WindowState::Shown);
}

void ChatMessages::Close() {
  if (!form_.Loaded()) return;
  messageText_.SetText({});
  // LoadAs appends to the list, so entries left here would appear twice after the next load.
  list1_.Clear();
  form_.SetState(WindowState::Unloaded);
}

void ChatMessages::AddMessage() {
  Load();
  if (messageText_.Text().empty()) return;
  list1_.Add(messageText_.Text());
  messageText_.SetText({});
}

void ChatMessages::DoubleClickList() {
  Load();
  list1_.Remove(list1_.ListIndex());
}

void ChatMessages::Save() {
  Load();
  // Three messages store 2 and an empty list stores -1. Keys above that index, left by a longer
  // list saved earlier, are not erased here, but loading stops before them.
  WriteSetting(store_, "Messages", std::to_string(list1_.Count() - 1));
  for (int i = 0; i < list1_.Count(); ++i) WriteSetting(store_, "Message" + std::to_string(i), list1_.Item(i));
  form_.SetState(WindowState::Hidden);
}

TextBox& ChatMessages::MessageText() {
  Load();
  return messageText_;
}

Button& ChatMessages::Add() {
  Load();
  return add_;
}

ListBox& ChatMessages::List1() {
  Load();
  return list1_;
}

Button& ChatMessages::SaveButton() {
  Load();
  return save_;
}

}  // namespace torvin
