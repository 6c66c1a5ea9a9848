#pragma once

#include <string>

#include "core/app/FileTrouble.h"
#include "core/app/LogFile.h"
#include "core/winsys/TeeLog.h"
#include "win32/StandardErrorLog.h"

namespace torvin::win32 {

// The Windows program's log: every line on standard error (the console the program was started
// from, or the file it was given; a double-clicked program has neither) and in the log file beside
// the settings file, `torvin.log`, which an operator opens in Notepad. The program's start, what its
// start-up restored and its end are lines of their own.
class ProgramLog {
 public:
  explicit ProgramLog(const std::string& settingsPath);
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

  Log& log() { return both_; }
  const std::string& FilePath() const { return file_.Path(); }
  // From now on a log file that cannot be written is told to `trouble`.
  void TellTroubleTo(FileTrouble& trouble) { file_.TellTroubleTo(trouble); }

  // The program's version, its settings file and this log.
  void Started(const std::string& settingsPath);
  // What the start-up restored, as Server::StartUp gives it.
  void Restored(const std::string& restored);
  // The program ends, with the settings file it used.
  void Ended(const std::string& settingsPath);

 private:
  StandardErrorLog console_;
  LogFile file_;
  TeeLog both_;
};

}  // namespace torvin::win32
