#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/forms/Controls.h"

namespace torvin {

// The warnings left to each chatter who has made a mistake, in the order they were last given,
// shown in a list box as "NAME - N" items. A chatter is known by his name with its letter case.
// The list box is written by the warnings alone and never read back.
class WarningsLeft {
 public:
  explicit WarningsLeft(ListBox& view) : view_(view) {}
  WarningsLeft(const WarningsLeft&) = delete;
  WarningsLeft& operator=(const WarningsLeft&) = delete;

  // The warnings left to `who`, whose entry goes; none when he has no entry.
  std::optional<long long> Take(const std::string& who);
  // Leaves `who` `left` warnings, listed last; nothing when the list box is full.
  void Leave(const std::string& who, long long left);

 private:
  struct Entry {
    std::string who;
    long long left = 0;
  };

  ListBox& view_;
  std::vector<Entry> entries_;
};

}  // namespace torvin
