#include "wintree/WindowTable.h"

namespace torvin::sim {

const TreeWindow& WindowTable::Add(TreeWindow window) {
  finders_.Forget();
  if (slots_.empty()) base_ = window.handle;
  slots_.push_back(std::make_unique<TreeWindow>(std::move(window)));
  const TreeWindow& made = *slots_.back();
  (made.parent == 0 ? topLevel_ : Slot(made.parent)->children).push_back(LinkOf(made));
  return made;
}

void WindowTable::Remove(Hwnd h) {
  const TreeWindow* w = Find(h);
  if (w == nullptr) return;
  std::vector<ChildLink>& siblings = ChangeSiblings(*w);
  siblings.erase(Place(siblings, h));
  slots_[h - base_].reset();
  while (gone_ < slots_.size() && !slots_[gone_]) ++gone_;
  // The oldest places, all empty, are given back once they make up half the table.
  if (gone_ > 64 && gone_ * 2 > slots_.size()) {
    slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(gone_));
    base_ += static_cast<Hwnd>(gone_);
    gone_ = 0;
  }
}

}  // namespace torvin::sim
