#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "wintree/WindowHost.h"

namespace torvin::sim {

// The simulated client's list boxes ("_AOL_Listbox", "_AOL_Tree", "ListBox") as every host keeps
// them: the items and the selection, and what the list messages give, whatever windows they live
// in. A host adds only what its windows' text encoding decides (the lengths and copies of item
// texts); each answer below is the one Windows gives, LB_ERR (kListError) where Windows fails.
class ListBox {
 public:
  // Whether windows of `cls` are lists from the moment they are made.
  static bool IsListClass(std::string_view cls);

  std::vector<ListItem>& Items() { return items_; }
  const std::vector<ListItem>& Items() const { return items_; }
  // LB_GETCOUNT.
  std::intptr_t Count() const { return static_cast<std::intptr_t>(items_.size()); }
  // The item at `index`; nullptr when there is none.
  const ListItem* At(std::intptr_t index) const {
    return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
  }
  // LB_GETITEMDATA.
  std::intptr_t DataAt(std::intptr_t index) const;
  // LB_GETCURSEL: the selected item, kListError when none is (or it is gone with its item).
  std::intptr_t Selected() const;
  // LB_SETCURSEL: selects item `index`, or nothing when there is no such item; gives the index or
  // kListError.
  std::intptr_t Select(std::intptr_t index);
  // LB_FINDSTRINGEXACT: the first item whose whole text is `text` (letter case aside), searched
  // from the item after `start` (-1, or anything out of range: from the top), wrapping around and
  // ending at `start` itself; kListError when none is.
  std::intptr_t FindExact(std::intptr_t start, std::string_view text) const;

 private:
  std::vector<ListItem> items_;
  std::intptr_t selected_ = -1;
};

// BM_SETCHECK's check state from its wParam: 0 unchecked, 2 indeterminate, anything else checked.
int CheckStateOf(std::intptr_t wParam);

}  // namespace torvin::sim
