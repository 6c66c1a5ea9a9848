#include "core/app/LogFile.h"

#include "core/app/RollingFile.h"
#include "core/util/Text.h"

namespace torvin {

std::string LogFilePathFor(const std::string& settingsPath) { return FileBesideSettings(settingsPath, "torvin.log"); }

void LogFile::Write(std::string_view line) {
  std::string text = (localTime_ ? localTime_() : std::string()) + " " + std::string(line);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (!AppendRolling(files_, path_, {}, Utf8ToCp1252(text) + "\r\n", kRollOverBytes)) Failed();
}

void LogFile::TellTroubleTo(FileTrouble& trouble) {
  trouble_ = &trouble;
  if (failed_) Failed();
}

void LogFile::Failed() {
  failed_ = true;
  if (!trouble_ || told_) return;
  told_ = true;
  trouble_->CannotWrite(KeptFile::LogFile, path_);
}

}  // namespace torvin
