#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ShutdownSettings.h"
#include "core/control/ServingRecord.h"

namespace torvin {

// The records of the run's journal, each one change, framed so that a torn tail is left out
// (util/RecordFrames.h). A payload is one letter naming the change, then its fields, each a
// 4-byte little-endian length and that many bytes; numbers are decimal text.
namespace journal {

// A queue by its kind: 0 mails (shown in `List1`), 1 lists (`List2`), 2 finds (`List3`).
inline int QueueOf(RequestKind kind) { return static_cast<int>(kind); }

// A fresh journal: the queues and the counters as they stand, after `Begin` (and, on a restore,
// the totals the start-up is about to store). A queue's entry goes with the subject its request
// asked for (empty for requests other than mails'); a journal written before subjects were kept
// reads as entries with empty subjects.
std::string Begin();
std::string QueueInsert(int queue, int index, std::string_view text, std::string_view subject = {});
std::string QueueRemove(int queue, int index);
std::string QueueReset(int queue, const std::vector<std::string>& items, const std::vector<std::string>& subjects = {});
std::string MailsSent(std::string_view caption);
std::string ListsSent(std::int16_t count);
std::string Taken(RequestKind kind, const std::vector<std::string>& entries,
                  const std::vector<std::string>& subjects = {});
std::string SendPressed();
std::string Returned(RequestKind kind);
std::string Ended(RequestKind kind);
// The totals about to be stored; `orderly` when the program is ending through Exit or the close
// handling, after which nothing of the run is restored.
std::string StoringTotals(const FoldedTotals& totals, bool orderly);
std::string TotalsStored();

// Requests a step had in its hands when the journal ended.
struct InFlight {
  RequestKind kind = RequestKind::Mail;
  std::vector<std::string> entries;
  std::vector<std::string> subjects;  // beside the entries, one each
  bool pressed = false;               // the send of their mail had been pressed
  bool counted = false;               // and since then a mail or a list was counted: the client took it
};

// What a journal says, read from its start to its last whole record.
struct Replayed {
  bool found = false;        // there was a journal with a beginning
  bool tailDropped = false;  // bytes after the last whole record were left out
  std::array<std::vector<std::string>, 3> queues;
  std::array<std::vector<std::string>, 3> subjects;  // beside the queues' entries, one each
  std::string mailsSent = "0";
  std::int16_t listsSent = 0;
  std::optional<InFlight> inFlight;
  std::optional<FoldedTotals> totalsUnstored;  // announced and perhaps not yet in the settings file
  bool orderlyEnd = false;
};

Replayed Replay(std::string_view fileBytes);

}  // namespace journal

}  // namespace torvin
