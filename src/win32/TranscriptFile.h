#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "program/Transcript.h"

namespace torvin::win32 {

// The transcript a Windows program writes to the file its command line names (a UTF-8 path).
class TranscriptFile {
 public:
  // Opens `path`, emptied; with an empty path there is no transcript. False when the file cannot
  // be written.
  bool Open(const std::string& path) {
    if (path.empty()) return true;
    file_.open(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary | std::ios::trunc);
    if (!file_) return false;
    transcript_ = std::make_unique<Transcript>(file_);
    return true;
  }
  // The transcript, or nullptr when none was asked for.
  Transcript* get() const { return transcript_.get(); }

 private:
  std::ofstream file_;
  std::unique_ptr<Transcript> transcript_;
};

}  // namespace torvin::win32
