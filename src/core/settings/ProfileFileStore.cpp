#include "settings/ProfileFileStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "settings/ProfileFormat.h"

namespace torvin {

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// The file's bytes; empty when there is no file; nothing when a file is there but cannot be read
// (a write must then leave it alone rather than replace it by a file of one key).
std::optional<std::string> ReadWhole(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return std::string();
  if (error || status.type() != fs::file_type::regular) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string ProfileFileStore::Read(std::string_view section, std::string_view key) const {
  const std::optional<std::string> bytes = ReadWhole(PathOf(path_));
  return bytes ? ReadProfileString(*bytes, section, key) : std::string();
}

void ProfileFileStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  const fs::path path = PathOf(path_);
  const std::optional<std::string> old = ReadWhole(path);
  if (!old) return;
  const std::string bytes = WriteProfileString(*old, section, key, value);
  if (bytes == *old) return;
  files_.Replace(path_, bytes);
}

}  // namespace torvin
