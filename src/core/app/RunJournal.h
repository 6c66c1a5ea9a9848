#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/FileTrouble.h"
#include "core/app/JournalRecords.h"
#include "core/app/ServedLog.h"
#include "core/control/MainState.h"
#include "core/control/ServingRecord.h"
#include "core/settings/DurableFiles.h"
#include "core/winsys/Log.h"

namespace torvin {

// The journal of the running program, in a file beside the settings file: every change of the
// request queues (shown in `List1`, `List2`, `List3`) and of the run's counters (the mails sent, `ListsSent`),
// the requests a serving step holds, and the storing of the totals, each on the disk before the
// change counts as made. A start-up after a run that did not end through Exit or the close
// handling reads it back (RestoreRun). It also passes every ended request on to the log of
// served requests. Why, and how a torn record is told apart: docs/adr/0005-the-run-journal.md.
//
// The journal of the settings file "C:\Windows\TS.INI" is "C:\Windows\TS.JNL": the settings file's
// name with its extension, if any, replaced by ".JNL".
std::string JournalPathFor(const std::string& settingsPath);

class RunJournal final : public ServingRecord {
 public:
  // Past this size the journal starts afresh from the state as it stands, once no step holds a
  // request, so that a server left running for weeks keeps a short journal and a quick start.
  static constexpr std::uint64_t kFreshStartBytes = 4u << 20;

  // A journal that cannot be written is logged and told to `trouble` once; serving goes on.
  RunJournal(DurableFiles& files, std::string path, ServedLog& served, Log& log, FileTrouble& trouble = NobodyToTell())
      : files_(files), path_(std::move(path)), served_(served), log_(log), trouble_(trouble) {}
  RunJournal(const RunJournal&) = delete;
  RunJournal& operator=(const RunJournal&) = delete;

  const std::string& Path() const { return path_; }
  ServedLog& Served() { return served_; }

  // Starts a fresh journal holding the state's queues and counters as they stand, followed by
  // `opening` (more records, already framed), and from then on records every change of them.
  void Begin(MainState& state, const std::string& opening = {});
  // Appends records (already framed); false when the disk did not take them.
  bool Write(std::string_view records);

  // The program is ending through Exit or the close handling, and the run's counts are about to
  // be folded into `totals`: from here on nothing of the run is restored, and no change is
  // recorded. Then `TotalsStored` once the settings file holds them.
  void Ending(const FoldedTotals& totals);
  void TotalsStored();
  // The power is gone: nothing more is written, as nothing would be.
  void Cut() { cut_ = true; }

  void Taken(RequestKind kind, const std::vector<Request>& requests) override;
  void SendPressed() override;
  void Returned(RequestKind kind) override;
  void Ended(const ServedRequest& request) override;
  void Withdrawn(const ServedRequest& request) override;

 private:
  void Follow(MainState& state);
  // Logs and tells the trouble, the first time only: a disk that refuses one record refuses the next ones too.
  void Failed();

  DurableFiles& files_;
  std::string path_;
  ServedLog& served_;
  Log& log_;
  FileTrouble& trouble_;
  MainState* state_ = nullptr;
  std::uint64_t bytes_ = 0;
  bool following_ = false;
  bool closing_ = false;
  bool cut_ = false;
  bool failed_ = false;
};

}  // namespace torvin
