#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/settings/DurableFiles.h"

namespace torvin {

// Files held in memory, each change made whole at once, as a disk that never tears. A test can
// tear a file itself (`Cut`), refuse every change (`failWrites`), count the appends and hear each
// one as it is made (to cut the power at that very moment).
class MemoryDurableFiles : public DurableFiles {
 public:
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  std::optional<std::string> Read(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool Append(const std::string& path, std::string_view bytes) override {
    if (failWrites) return false;
    ++appends;
    files[path].append(bytes);
    if (onAppend) onAppend(path, bytes);
    return true;
  }
  bool Replace(const std::string& path, std::string_view bytes) override {
    if (failWrites) return false;
    files[path] = std::string(bytes);
    return true;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    const auto found = files.find(from);
    if (failWrites || found == files.end()) return false;
    files[to] = found->second;
    files.erase(from);
    return true;
  }
  std::uint64_t Size(const std::string& path) override {
    const auto found = files.find(path);
    return found == files.end() ? 0 : found->second.size();
  }

  // Leaves only the first `bytes` of the file, as a power cut in the middle of a write would.
  void Cut(const std::string& path, std::size_t bytes) { files[path].resize(bytes); }

  std::map<std::string, std::string> files;
  bool failWrites = false;
  int appends = 0;
  std::function<void(const std::string& path, std::string_view bytes)> onAppend;
};

}  // namespace torvin
