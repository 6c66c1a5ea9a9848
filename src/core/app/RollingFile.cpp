#include "core/app/RollingFile.h"

namespace torvin {

std::string FileBesideSettings(const std::string& settingsPath, const std::string& name) {
  const std::size_t nameAt = settingsPath.find_last_of("/\\");
  return (nameAt == std::string::npos ? std::string() : settingsPath.substr(0, nameAt + 1)) + name;
}

std::string RolledOverPath(const std::string& path) {
  const std::size_t nameAt = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  const bool extension = dot != std::string::npos && (nameAt == std::string::npos || dot > nameAt + 1);
  return extension ? path.substr(0, dot) + "-1" + path.substr(dot) : path + "-1";
}

bool AppendRolling(DurableFiles& files, const std::string& path, std::string_view header, std::string_view line,
                   std::uint64_t limitBytes) {
  const std::uint64_t size = files.Size(path);
  std::string bytes;
  if (size > 0 && size + line.size() > limitBytes) {
    files.Rename(path, RolledOverPath(path));
    bytes = header;
  } else if (size == 0) {
    bytes = header;
  }
  bytes += line;
  return files.Append(path, bytes);
}

}  // namespace torvin
