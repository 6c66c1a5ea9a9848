#include "core/forms/Controls.h"

#include <algorithm>

#include "core/util/Text.h"

namespace torvin {

void Label::SetCaption(std::string caption) {
  // Setting the caption it already has tells nobody, so callers may set it freely.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  if (onChange) onChange(caption_);
}

void TextBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Clamped before the listener runs, so that it finds a valid caret: a caret at 9 moves to 5 when
  // the text becomes "hello".
  selStart_ = std::min(selStart_, CharCount(text_));
  if (onChange) onChange();
}

void TextBox::SetSelStart(std::size_t at) { selStart_ = std::min(at, CharCount(text_)); }

void Button::Click() {
  if (enabled_ && onClick) onClick();
}

const std::string& ListBox::Item(int i) const {
  // The function returns a reference, so the empty text for a bad index must outlive the call.
  static const std::string kNone;
  if (i < 0 || i >= Count()) return kNone;
  return items_[static_cast<size_t>(i)];
}

void ListBox::Index(const std::string& item, int delta) {
  // The index is made on the first look-up: a list nobody looks things up in (the catalogue's
  // tens of thousands of subjects) never holds a second copy of its items.
  if (!indexed_) return;
  std::string key = ToLower(item);
  int& n = folded_[key];
  n += delta;
  if (n <= 0) folded_.erase(key);
}

void ListBox::Changed(const ListEdit& edit) {
  if (onEdit) onEdit(edit);
  if (onChange) onChange();
}

bool ListBox::Add(std::string item) {
  if (Count() >= kMaxItems) return false;
  Index(item, +1);
  if (order_ == Order::Sorted) {
    std::string key = ToLower(item);
    // Finds the place after any equal items. Adding "APPLE" to "Apple", "pear" gives index 1, and
    // a selection on "pear" moves from 1 to 2.
    auto at = std::upper_bound(items_.begin(), items_.end(), key,
                               [](const std::string& k, const std::string& existing) { return k < ToLower(existing); });
    const int index = static_cast<int>(at - items_.begin());
    if (selected_ >= index) ++selected_;
    const auto placed = items_.insert(at, std::move(item));
    // The text comes from the stored item because `item` has been moved from. It is a view, good
    // only until the list changes again.
    Changed({ListEdit::Kind::Insert, index, *placed});
  } else {
    items_.push_back(std::move(item));
    Changed({ListEdit::Kind::Insert, Count() - 1, items_.back()});
  }
  return true;
}

bool ListBox::Insert(int i, std::string item) {
  // A sorted list decides the place itself, as a sorted list box does.
  if (order_ == Order::Sorted) return Add(std::move(item));
  if (Count() >= kMaxItems) return false;
  i = std::clamp(i, 0, Count());
  Index(item, +1);
  if (selected_ >= i) ++selected_;
  const auto placed = items_.insert(items_.begin() + i, std::move(item));
  Changed({ListEdit::Kind::Insert, i, *placed});
  return true;
}

void ListBox::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  // Done before the erase, while the item's text still exists.
  Index(items_[static_cast<size_t>(i)], -1);
  items_.erase(items_.begin() + i);
  if (selected_ == i) {
    selected_ = -1;
  } else if (selected_ > i) {
    --selected_;
  }
  Changed({ListEdit::Kind::Remove, i, {}});
}

int ListBox::RemoveIf(const std::function<bool(const std::string&)>& doomed) {
  if (selected_ >= 0) {
    // Where the selected item ends up: gone, or moved up by the removals before it.
    const auto selected = items_.begin() + selected_;
    const bool goes = doomed(*selected);
    const auto before = std::count_if(items_.begin(), selected, doomed);
    selected_ = goes ? -1 : selected_ - static_cast<int>(before);
  }
  const auto kept =
      std::stable_partition(items_.begin(), items_.end(), [&](const std::string& item) { return !doomed(item); });
  const int removed = static_cast<int>(items_.end() - kept);
  if (removed == 0) return 0;
  for (auto it = kept; it != items_.end(); ++it) Index(*it, -1);
  items_.erase(kept, items_.end());
  Changed({});
  return removed;
}

// Only the selection moves, so neither onEdit nor onChange is called.
void ListBox::Select(int i) { selected_ = i >= 0 && i < Count() ? i : -1; }

void ListBox::Clear() {
  items_.clear();
  selected_ = -1;
  folded_.clear();
  // Back to the unindexed state, so items added afterwards cost no index work until the next
  // look-up.
  indexed_ = false;
  Changed({});
}

bool ListBox::ContainsNoCase(std::string_view text) const {
  if (text.empty()) return false;
  if (!indexed_) {
    // Counts the items present now; from here on Index keeps the counts in step with each edit.
    for (const std::string& item : items_) ++folded_[ToLower(item)];
    indexed_ = true;
  }
  return folded_.count(ToLower(text)) > 0;
}

int ListBox::FindNoCase(std::string_view text) const {
  // Once the index exists, an absent text is answered without walking the items; only a text known
  // to be there is searched for its place.
  if (!ContainsNoCase(text)) return -1;
  for (int i = 0; i < Count(); ++i) {
    if (EqualsNoCase(items_[static_cast<size_t>(i)], text)) return i;
  }
  return -1;
}

}  // namespace torvin
