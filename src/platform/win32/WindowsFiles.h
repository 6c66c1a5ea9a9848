#pragma once

#include "core/settings/SettingsLocation.h"

namespace torvin::win32 {

// The settings file's choice made on the Windows file system.
class WindowsFiles final : public SettingsFileSystem {
 public:
  bool Exists(const std::string& path) override;
  // A write makes a new file beside the old one and renames it over it: the folder must take a
  // new file, and an old file must take changes. A standard user may do neither in the Windows
  // folder of a current Windows, nor anyone with a file marked read-only.
  bool CanWrite(const std::string& path) override;
  bool Copy(const std::string& from, const std::string& to) override;
};

}  // namespace torvin::win32
