#pragma once

#include <string>
#include <string_view>

#include "core/settings/DurableFiles.h"
#include "core/settings/SettingsStore.h"

namespace torvin {

// The settings kept in a profile file on disk (path in UTF-8). Every read reads the file afresh,
// so a file edited by hand is seen at once. A write builds the new file beside the old one and
// renames it over it, both flushed to the disk, so that a write cut short, even by a power cut,
// never leaves a torn file: the old file stays whole until the new one is. A write that fails (a missing folder, a
// read-only place, a file that exists but cannot be read) changes nothing and is silent.
class ProfileFileStore : public SettingsStore {
 public:
  explicit ProfileFileStore(std::string path, DurableFiles& files = SystemFiles())
      : path_(std::move(path)), files_(files) {}

  std::string Read(std::string_view section, std::string_view key) const override;
  void Write(std::string_view section, std::string_view key, std::string_view value) override;

  const std::string& Path() const { return path_; }
  // Where a write builds the new file before the rename.
  std::string PendingPath() const { return path_ + ".new"; }

 private:
  std::string path_;
  DurableFiles& files_;
};

}  // namespace torvin
