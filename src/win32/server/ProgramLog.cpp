#include "win32/server/ProgramLog.h"

#include "Version.h"
#include "core/settings/DurableFiles.h"
#include "core/tools/SystemDate.h"

namespace torvin::win32 {

ProgramLog::ProgramLog(const std::string& settingsPath)
    : console_("torvin-server: log: "),
      file_(SystemFiles(), LogFilePathFor(settingsPath), [] { return SystemLocalDateTime(); }),
      both_(console_, file_) {}

void ProgramLog::Started(const std::string& settingsPath) {
  both_.Write(std::string(kProductTitle) + " starts: settings file " + settingsPath + ", log file " + file_.Path());
}

void ProgramLog::Restored(const std::string& restored) { both_.Write("Restored " + restored); }

void ProgramLog::Ended(const std::string& settingsPath) {
  both_.Write(std::string(kProductTitle) + " ends: settings file " + settingsPath);
}

}  // namespace torvin::win32
