#include "wintree/ListBox.h"

#include "core/util/Text.h"
#include "core/winsys/Messages.h"

namespace torvin::sim {

bool ListBox::IsListClass(std::string_view cls) {
  return EqualsNoCase(cls, "_AOL_Listbox") || EqualsNoCase(cls, "_AOL_Tree") || EqualsNoCase(cls, "ListBox");
}

std::intptr_t ListBox::DataAt(std::intptr_t index) const {
  const ListItem* item = At(index);
  return item ? static_cast<std::intptr_t>(item->data) : kListError;
}

std::intptr_t ListBox::Selected() const { return At(selected_) ? selected_ : kListError; }

std::intptr_t ListBox::Select(std::intptr_t index) {
  selected_ = At(index) ? index : -1;
  return At(index) ? index : kListError;
}

std::intptr_t ListBox::FindExact(std::intptr_t start, std::string_view text) const {
  const std::intptr_t count = Count();
  if (count == 0) return kListError;
  if (start < -1 || start >= count) start = -1;
  for (std::intptr_t step = 1; step <= count; ++step) {
    const std::intptr_t i = (start + step) % count;
    if (EqualsNoCase(items_[static_cast<std::size_t>(i)].text, text)) return i;
  }
  return kListError;
}

int CheckStateOf(std::intptr_t wParam) { return wParam == 0 ? 0 : wParam == 2 ? 2 : 1; }

}  // namespace torvin::sim
