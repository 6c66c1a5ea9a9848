#pragma once

#include <string>
#include <vector>

#include "control/ServingRecord.h"

namespace torvin {

// Keeps what the serving record was told, in order.
class RecordedServing final : public ServingRecord {
 public:
  void Taken(RequestKind, const std::vector<std::string>& entries) override { taken.push_back(entries); }
  void Left() override { ++left; }
  void Ended(const ServedRequest& request) override { ended.push_back(request); }
  void Withdrawn(const ServedRequest& request) override { withdrawn.push_back(request); }

  std::vector<std::vector<std::string>> taken;
  int left = 0;
  std::vector<ServedRequest> ended;
  std::vector<ServedRequest> withdrawn;
};

}  // namespace torvin
