#pragma once

#include <string>

namespace torvin {

// A new empty file in the system's temporary folder, removed (with what a settings write may
// leave beside it) when this object goes. Path() is empty when no file could be made.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& prefix);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace torvin
