#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app/FileTrouble.h"

namespace torvin {

// Keeps every file trouble told, in order.
class RecordedFileTrouble final : public FileTrouble {
 public:
  void CannotWrite(KeptFile file, const std::string& path) override { told.emplace_back(file, path); }
  std::vector<std::pair<KeptFile, std::string>> told;
};

}  // namespace torvin
