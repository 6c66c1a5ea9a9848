#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/MemorySettingsStore.h"

namespace torvin::testing {

// A settings store in memory that also keeps the order of its reads and writes, as "R key" and
// "W key=value".
class RecordingStore : public MemorySettingsStore {
 public:
  using MemorySettingsStore::MemorySettingsStore;

  std::string Read(std::string_view section, std::string_view key) const override {
    log.push_back("R " + std::string(key));
    return MemorySettingsStore::Read(section, key);
  }
  void Write(std::string_view section, std::string_view key, std::string_view value) override {
    log.push_back("W " + std::string(key) + "=" + std::string(value));
    MemorySettingsStore::Write(section, key, value);
  }

  mutable std::vector<std::string> log;
};

}  // namespace torvin::testing
