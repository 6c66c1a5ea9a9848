#include "core/forms/TextList.h"

namespace torvin {

std::string_view TextList::Item(int i) const {
  if (i < 0 || i >= Count()) return {};
  const std::size_t start = Start(i);
  return std::string_view(text_).substr(start, ends_[static_cast<std::size_t>(i)] - start);
}

bool TextList::Add(std::string_view item) {
  if (Count() >= kMaxItems) return false;
  text_ += item;
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  return true;
}

void TextList::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  const std::size_t start = Start(i);
  const std::uint32_t length = ends_[static_cast<std::size_t>(i)] - static_cast<std::uint32_t>(start);
  text_.erase(start, length);
  ends_.erase(ends_.begin() + i);
  for (auto it = ends_.begin() + i; it != ends_.end(); ++it) *it -= length;
}

int TextList::RemoveIf(const std::function<bool(std::string_view)>& doomed) {
  std::size_t kept = 0;  // bytes of the kept items, packed at the front
  std::size_t keptItems = 0;
  std::size_t start = 0;
  for (const std::uint32_t end : ends_) {
    const std::string_view item = std::string_view(text_).substr(start, end - start);
    if (!doomed(item)) {
      // The kept items only ever move towards the front, so the move never overwrites an item
      // not yet looked at.
      std::char_traits<char>::move(text_.data() + kept, item.data(), item.size());
      kept += item.size();
      ends_[keptItems++] = static_cast<std::uint32_t>(kept);
    }
    start = end;
  }
  const int removed = Count() - static_cast<int>(keptItems);
  text_.resize(kept);
  ends_.resize(keptItems);
  return removed;
}

void TextList::Clear() {
  // A cleared catalogue gives its memory back: the next one may be much smaller.
  std::string().swap(text_);
  std::vector<std::uint32_t>().swap(ends_);
}

}  // namespace torvin
