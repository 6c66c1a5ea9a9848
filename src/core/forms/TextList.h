#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// A hidden list box of many texts (the catalogue's subjects, up to 32,767 of them), held in one
// block of memory rather than one allocation per text. Item n stays item n until an item before
// it is removed.
class TextList {
 public:
  static constexpr int kMaxItems = 32767;

  int Count() const { return static_cast<int>(ends_.size()); }
  bool Empty() const { return ends_.empty(); }
  // Item i; empty text when i is out of range. Valid until the list next changes.
  std::string_view Item(int i) const;

  // Appends; false when the list is full.
  bool Add(std::string_view item);
  // Removes item i; later items move up by one. Out of range does nothing.
  void Remove(int i);
  // Removes every item for which `doomed` is true, keeping the order of the others; how many went.
  int RemoveIf(const std::function<bool(std::string_view)>& doomed);
  void Clear();

 private:
  std::size_t Start(int i) const { return i == 0 ? 0 : ends_[static_cast<std::size_t>(i) - 1]; }

  std::string text_;
  std::vector<std::uint32_t> ends_;  // where each item ends in text_
};

}  // namespace torvin
