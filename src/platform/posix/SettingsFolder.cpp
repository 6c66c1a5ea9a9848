#include "core/settings/SettingsFolder.h"

#include <filesystem>
#include <system_error>

namespace torvin {

bool MakeSettingsFolder(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(std::u8string(path.begin(), path.end())).parent_path();
  if (folder.empty()) return true;
  std::error_code error;
  fs::create_directories(folder, error);
  return !error && fs::is_directory(folder, error);
}

}  // namespace torvin
