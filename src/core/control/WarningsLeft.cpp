#include "core/control/WarningsLeft.h"

#include <algorithm>

namespace torvin {

std::optional<long long> WarningsLeft::Take(const std::string& who) {
  const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.who == who; });
  if (at == entries_.end()) return std::nullopt;
  const long long left = at->left;
  view_.Remove(static_cast<int>(at - entries_.begin()));
  entries_.erase(at);
  return left;
}

void WarningsLeft::Leave(const std::string& who, long long left) {
  if (!view_.Add(who + " - " + std::to_string(left))) return;
  entries_.push_back({who, left});
}

}  // namespace torvin
