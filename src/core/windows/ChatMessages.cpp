#include "windows/ChatMessages.h"

#include <string>

#include "intake/Numeric.h"

namespace torvin {

void ChatMessages::Load() {
  if (loaded_) return;
  loaded_ = true;
  form_.topmost = true;
  form_.centred = true;
  const std::string last = ReadSetting(store_, "Messages");
  if (!IsNumeric(last)) return;
  // Indexes 0 up to the stored one (a fraction ends the count below it). The list holds at most
  // ListBox::kMaxItems entries: a larger stored index (a hand-edited file) reads no further than
  // that instead of reading keys without end.
  const double m = NumericValue(last);
  for (int i = 0; i <= m && i < ListBox::kMaxItems; ++i) {
    list1_.Add(ReadSetting(store_, "Message" + std::to_string(i)));
  }
}

ListBox& ChatMessages::List1() {
  Load();
  return list1_;
}

FormModel& ChatMessages::Form() {
  Load();
  return form_;
}

void ChatMessages::Save() {
  Load();
  WriteSetting(store_, "Messages", std::to_string(list1_.Count() - 1));
  for (int i = 0; i < list1_.Count(); ++i) WriteSetting(store_, "Message" + std::to_string(i), list1_.Item(i));
  form_.visible = false;
}

}  // namespace torvin
