#pragma once

#include <string>
#include <vector>

#include "core/forms/TextList.h"

namespace torvin {

// Every item of `list`, in order, for comparing with an expected list.
inline std::vector<std::string> ItemsOf(const TextList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Count(); ++i) items.emplace_back(list.Item(i));
  return items;
}

}  // namespace torvin
