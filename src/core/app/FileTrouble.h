#pragma once

#include <string>

namespace torvin {

// The files the program keeps beside the settings file.
enum class KeptFile { Settings, Journal, ServedLog, LogFile };

// Hears that the program cannot keep one of its files. The log says so too; this is for the
// operator, who does not read the log while the server serves.
class FileTrouble {
 public:
  virtual ~FileTrouble() = default;
  // `file`, at `path` (empty when not known), could not be written.
  virtual void CannotWrite(KeptFile file, const std::string& path) = 0;
};

// Tells nobody: for a piece used without the program around it.
class NoFileTrouble final : public FileTrouble {
 public:
  void CannotWrite(KeptFile, const std::string&) override {}
};

inline FileTrouble& NobodyToTell() {
  static NoFileTrouble nobody;
  return nobody;
}

}  // namespace torvin
