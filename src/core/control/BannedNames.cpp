#include "core/control/BannedNames.h"

#include "core/util/Text.h"

namespace torvin {

const std::string& BannedNames::At(int i) const {
  static const std::string kNone;
  if (i < 0 || i >= Count()) return kNone;
  return names_[static_cast<std::size_t>(i)];
}

bool BannedNames::Contains(std::string_view name) const { return !name.empty() && folded_.count(ToLower(name)) > 0; }

void BannedNames::Add(const std::string& name) {
  if (Count() >= ListBox::kMaxItems) return;
  names_.push_back(name);
  ++folded_[ToLower(name)];
  view_.Add(name);
}

void BannedNames::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  const auto at = names_.begin() + i;
  const auto folded = folded_.find(ToLower(*at));
  if (--folded->second == 0) folded_.erase(folded);
  names_.erase(at);
  view_.Remove(i);
}

}  // namespace torvin
