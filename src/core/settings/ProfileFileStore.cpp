#include "core/settings/ProfileFileStore.h"

#include <optional>

#include "core/settings/ProfileFormat.h"

namespace torvin {

namespace {

// The file's bytes; empty when there is no file; nothing when something is there but cannot be
// read (a write must then leave it alone rather than replace it by a file of one key).
std::optional<std::string> ReadWhole(DurableFiles& files, const std::string& path) {
  if (!files.Exists(path)) return std::string();
  return files.Read(path);
}

}  // namespace

std::string ProfileFileStore::Read(std::string_view section, std::string_view key) const {
  const std::optional<std::string> bytes = ReadWhole(files_, path_);
  return bytes ? ReadProfileString(*bytes, section, key) : std::string();
}

void ProfileFileStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::optional<std::string> old = ReadWhole(files_, path_);
  if (!old) return;
  const std::string bytes = WriteProfileString(*old, section, key, value);
  if (bytes == *old) return;
  files_.Replace(path_, bytes);
}

}  // namespace torvin
