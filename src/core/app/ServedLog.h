#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/app/FileTrouble.h"
#include "core/control/ServingRecord.h"
#include "core/settings/DurableFiles.h"
#include "core/winsys/Log.h"

namespace torvin {

// The operator's log of served requests: `served.csv` beside the settings file, one line per
// request that ended, appended as it ends, under the header
//
//   time,kind,requesters,item,outcome,subject
//
// The time is the local date and time in ISO 8601 (2000-08-09T14:03:07); kind is mail, list or
// find; outcome sent, dead, refused or dropped. The file is in Windows-1252, the code page the
// spreadsheets of the server's machines open a CSV file in. Fields with a comma, a quote or a
// line break are quoted, quotes doubled; a field that begins with = + - @ (or a tab or carriage
// return) gets a ' in front, so that a spreadsheet never takes a chatter's text for a formula.
// Once the file would pass kRollOverBytes it becomes `served-1.csv` (replacing the one before)
// and a new `served.csv` begins. A file that cannot be written is logged and told to `trouble`
// once; serving goes on without it.
class ServedLog {
 public:
  static constexpr std::uint64_t kRollOverBytes = 1u << 20;
  static constexpr const char* kHeader = "time,kind,requesters,item,outcome,subject\r\n";

  // `localTime` gives the local date and time in ISO 8601.
  ServedLog(DurableFiles& files, std::string path, std::function<std::string()> localTime, Log& log,
            FileTrouble& trouble = NobodyToTell())
      : files_(files), path_(std::move(path)), localTime_(std::move(localTime)), log_(log), trouble_(trouble) {}

  const std::string& Path() const { return path_; }
  // Where the file goes when it is full.
  std::string FullPath() const;

  // Writes the request's line, dated now; `onAdded` hears it with that date, also when the file
  // could not take it.
  void Add(const ServedRequest& request);
  std::function<void(const std::string& time, const ServedRequest& request)> onAdded;
  // The bytes of the full file and then of the file, as they are (empty where there is none).
  std::string Contents();
  // Whether the file's last line is `request`'s, whatever its time.
  bool EndsWith(const ServedRequest& request);

 private:
  DurableFiles& files_;
  std::string path_;
  std::function<std::string()> localTime_;
  Log& log_;
  FileTrouble& trouble_;
  bool failed_ = false;
};

// The log beside the settings file at `settingsPath`: "served.csv" in the same folder.
std::string ServedLogPathFor(const std::string& settingsPath);

// One line of the log, without its line end, its texts UTF-8.
std::string ServedLine(const std::string& time, const ServedRequest& request);

// A field as the log writes it: guarded against formulas, quoted when it must be.
std::string CsvField(const std::string& text);

}  // namespace torvin
