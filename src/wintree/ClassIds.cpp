#include "wintree/ClassIds.h"

#include "core/util/Text.h"

namespace torvin::sim {

int ClassIds::Add(std::string_view cls) {
  const auto [entry, added] = ids_.try_emplace(ToLower(cls), static_cast<int>(ids_.size()));
  if (added) {
    // A name asked for before may be this one: forget the answers "no such class".
    for (Recent& recent : recent_) {
      if (recent.id < 0) recent.known = false;
    }
  }
  return entry->second;
}

int ClassIds::Look(std::string_view cls) const {
  const auto found = ids_.find(ToLower(cls));
  return found == ids_.end() ? -1 : found->second;
}

int ClassIds::Learn(const Short& name, std::string_view cls) {
  const int id = Look(cls);
  recent_[Slot(name)] = Recent{true, name, id};
  return id;
}

}  // namespace torvin::sim
