#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/forms/Controls.h"

namespace torvin {

// The screen names the server ignores, in the order they were banned, shown one per item in a
// list box. A name banned twice is listed twice and needs two unbans. The list box is written by
// the names alone; its selection is the operator's, and says which name an unban takes.
class BannedNames {
 public:
  explicit BannedNames(ListBox& view) : view_(view) {}
  BannedNames(const BannedNames&) = delete;
  BannedNames& operator=(const BannedNames&) = delete;

  int Count() const { return static_cast<int>(names_.size()); }
  // Name i; empty text when i is out of range.
  const std::string& At(int i) const;
  // Whether `name` is banned, letter case ignored. False for an empty name.
  bool Contains(std::string_view name) const;
  // Bans `name` once more; nothing when the list box is full.
  void Add(const std::string& name);
  // Lifts ban i; later ones move up by one. Out of range does nothing.
  void Remove(int i);

 private:
  ListBox& view_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> folded_;  // each name in lower case, with how often it is banned
};

}  // namespace torvin
