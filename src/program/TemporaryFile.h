#pragma once

#include <string>

namespace torvin {

// A new empty file `name` in a folder of its own in the system's temporary folder; the folder and
// everything in it (what a settings write, the run's journal and the log of served requests leave
// beside the file) go when this object goes. Path() is empty when no file could be made.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& name);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace torvin
