#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "wintree/FinderCache.h"
#include "wintree/TreeWindow.h"

namespace torvin::sim {

// The windows of the tree by handle, each listed by its parent (or among the top-level windows)
// in stacking order, and what the finders remember of them.
//
// Handles are handed out in order and never reused, so a window's place is its handle less the
// first one kept: a lookup is an index, not a search. A window stays where it was made until it
// is destroyed, so pointers to it hold as long as it lives.
//
// The table gives its windows out to be read; a window, or a list of siblings, is changed only
// through Change, ChangeSiblings, Add and Remove, and each of them forgets what the finders
// remember. Whatever a message or a client's change does, it cannot leave a stale answer behind.
class WindowTable {
 public:
  const TreeWindow* Find(Hwnd h) const {
    return h >= base_ && h - base_ < slots_.size() ? slots_[h - base_].get() : nullptr;
  }
  // `h`, to be changed; nullptr when there is no such window.
  TreeWindow* Change(Hwnd h) {
    TreeWindow* w = Slot(h);
    if (w != nullptr) finders_.Forget();
    return w;
  }
  // The list `w` is in, its parent's children or the top level, to be changed.
  std::vector<ChildLink>& ChangeSiblings(const TreeWindow& w) {
    finders_.Forget();
    return w.parent == 0 ? topLevel_ : Slot(w.parent)->children;
  }
  const std::vector<ChildLink>& SiblingsOf(const TreeWindow& w) const {
    return w.parent == 0 ? topLevel_ : Find(w.parent)->children;
  }
  const std::vector<ChildLink>& TopLevel() const { return topLevel_; }

  // `window` (whose handle is the next after the last one added) as the last child of its parent,
  // which must exist unless it is 0.
  const TreeWindow& Add(TreeWindow window);
  // Takes `w` out of its siblings and the table; its children must be gone already.
  void Remove(Hwnd h);

  static ChildLink LinkOf(const TreeWindow& w) { return ChildLink{w.handle, w.classId, &w}; }
  // The place of `h` in `list`; list.end() when absent.
  static std::vector<ChildLink>::iterator Place(std::vector<ChildLink>& list, Hwnd h) {
    return std::find_if(list.begin(), list.end(), [h](const ChildLink& link) { return link.handle == h; });
  }

  FinderCache& Finders() { return finders_; }

  template <typename Test>
  bool Any(Test test) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const auto& slot) { return slot && test(*slot); });
  }

 private:
  TreeWindow* Slot(Hwnd h) { return h >= base_ && h - base_ < slots_.size() ? slots_[h - base_].get() : nullptr; }

  std::vector<std::unique_ptr<TreeWindow>> slots_;  // slots_[i] holds window base_ + i
  Hwnd base_ = 0;
  std::size_t gone_ = 0;  // the first gone_ places are empty
  std::vector<ChildLink> topLevel_;
  FinderCache finders_;
};

}  // namespace torvin::sim
