#include "wintree/ClassIds.h"

#include <cstring>

#include "core/util/Text.h"

namespace torvin::sim {

ClassIds::Short ClassIds::ShortOf(std::string_view name) {
  Short words;
  words.size = name.size();
  if (name.size() >= 8) {
    std::memcpy(&words.head, name.data(), 8);
    std::memcpy(&words.tail, name.data() + name.size() - 8, 8);
  } else {
    for (std::size_t i = 0; i < name.size(); ++i) {
      words.head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    }
  }
  return words;
}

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
