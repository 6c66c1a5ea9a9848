/*
 * Makes a uniquely named folder holding one empty file; a failed step returns early with path_
 * still empty.
 */
#include "program/TemporaryFile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace torvin {

TemporaryFile::TemporaryFile(const std::string& name) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string pattern = (temp / (name + "-XXXXXX")).string();
  std::vector<char> folder(pattern.begin(), pattern.end());
  // mkdtemp needs a writable, null-terminated buffer, because it replaces the six X's in place.
  folder.push_back('\0');
  if (::mkdtemp(folder.data()) == nullptr) return;
  // Stored before the file is made, so the destructor removes the folder even if that fails.
  folder_ = folder.data();
  const std::string path = (std::filesystem::path(folder_) / name).string();
  if (!std::ofstream(path, std::ios::binary)) return;
  path_ = path;
}

TemporaryFile::~TemporaryFile() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace torvin
