#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "scenario/Transcript.h"

namespace torvin::win32 {

// The transcript a Windows program writes to the file its command line names (a UTF-8 path).
// Each line goes to the file as it is written, so a program that is killed leaves whole lines.
class TranscriptFile {
 public:
  TranscriptFile() = default;
  TranscriptFile(const TranscriptFile&) = delete;
  TranscriptFile& operator=(const TranscriptFile&) = delete;

  // Opens `path`, emptied; with an empty path there is no transcript. False when the file cannot
  // be written.
  bool Open(const std::string& path) {
    if (path.empty()) return true;
    file_ = UniqueHandle(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_) return false;
    transcript_ = std::make_unique<Transcript>([this](std::string_view line) { WriteLine(line); });
    return true;
  }
  // The transcript, or nullptr when none was asked for.
  Transcript* get() const { return transcript_.get(); }

 private:
  void WriteLine(std::string_view line) {
    DWORD wrote = 0;
    while (!line.empty() && WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr) &&
           wrote > 0) {
      line.remove_prefix(wrote);
    }
  }

  UniqueHandle file_;
  std::unique_ptr<Transcript> transcript_;
};

}  // namespace torvin::win32
