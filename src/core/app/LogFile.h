#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/app/FileTrouble.h"
#include "core/settings/DurableFiles.h"
#include "core/winsys/Log.h"

namespace torvin {

// The operator's log file: `torvin.log` beside the settings file, every line the program logs
// after the local date and time in ISO 8601 and a blank ("2000-08-09T14:03:07 The journal ..."),
// in Windows-1252 with CR LF so that Notepad on the server's machine opens it. Each line is
// appended whole and is on the disk before Write returns, so a crash loses none that was written;
// a line break inside a line becomes a blank, so that every line is one entry. Once the file would
// pass kRollOverBytes it becomes `torvin-1.log` (replacing the one before) and a new one begins.
//
// A file that cannot be written loses only its own lines: the program goes on, and the trouble is
// told once.
class LogFile final : public Log {
 public:
  static constexpr std::uint64_t kRollOverBytes = 1u << 20;

  // `localTime` gives the local date and time in ISO 8601.
  LogFile(DurableFiles& files, std::string path, std::function<std::string()> localTime)
      : files_(files), path_(std::move(path)), localTime_(std::move(localTime)) {}

  const std::string& Path() const { return path_; }

  void Write(std::string_view line) override;
  // From now on the first line that cannot be written is told to `trouble`; when one could not be
  // written already, it is told at once.
  void TellTroubleTo(FileTrouble& trouble);

 private:
  void Failed();

  DurableFiles& files_;
  std::string path_;
  std::function<std::string()> localTime_;
  FileTrouble* trouble_ = nullptr;
  bool failed_ = false;
  bool told_ = false;
};

// The log file beside the settings file at `settingsPath`: "torvin.log" in the same folder.
std::string LogFilePathFor(const std::string& settingsPath);

}  // namespace torvin
