#pragma once

#include <string>
#include <vector>

#include "core/control/ServingRecord.h"

namespace torvin {

// Keeps what the serving record was told, in order.
class RecordedServing final : public ServingRecord {
 public:
  void Taken(RequestKind, const std::vector<Request>& requests) override { taken.push_back(EntriesOf(requests)); }
  void SendPressed() override { ++pressed; }
  void Returned(RequestKind) override { ++returned; }
  void Ended(const ServedRequest& request) override { ended.push_back(request); }
  void Withdrawn(const ServedRequest& request) override { withdrawn.push_back(request); }

  std::vector<std::vector<std::string>> taken;
  int pressed = 0;
  int returned = 0;
  std::vector<ServedRequest> ended;
  std::vector<ServedRequest> withdrawn;
};

}  // namespace torvin
