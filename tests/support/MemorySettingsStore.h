#pragma once

#include <string>
#include <string_view>

#include "core/settings/ProfileFormat.h"
#include "core/settings/SettingsStore.h"

namespace torvin {

// A profile file held in memory: the same semantics over a byte string. No file means empty
// bytes; `failWrites` makes every write fail (the bytes stay as they were), as a read-only file
// would.
class MemorySettingsStore : public SettingsStore {
 public:
  explicit MemorySettingsStore(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  std::string Read(std::string_view section, std::string_view key) const override {
    return ReadProfileString(bytes_, section, key);
  }
  void Write(std::string_view section, std::string_view key, std::string_view value) override {
    if (!failWrites) bytes_ = WriteProfileString(bytes_, section, key, value);
  }

  const std::string& Bytes() const { return bytes_; }
  bool failWrites = false;

 private:
  std::string bytes_;
};

}  // namespace torvin
