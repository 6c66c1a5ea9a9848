#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/settings/SettingsStore.h"
#include "core/windows/BanOptions.h"

namespace torvin {

// The shutdown writing of the main window's close handling and of the Exit command. It folds the
// run's counters into the stored totals (when the stored "Mails" is numeric, the mails sent become the
// stored total plus their count; when "Mails2" is, `ListsSent` likewise, held at the ends of its
// 16-bit range), then writes every key in order: "Mails", "Mails2", "Ascii", "Handle",
// "MailMessage", "ListSize", "DeleteMail", "Max Blocks", "AOLRestart", "Notify", "Duplicate",
// "Remove", "Errors", "FindSize". The ban keys come from the ban options window's controls
// (reaching them loads the window when it is not loaded). Call it once per run: the counters are
// folded each time.
//
// Whether the totals reached the store: true when "Mails" and "Mails2" read back as written. A
// store that cannot be written keeps whatever it held before.
bool WriteShutdownSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store);

// The totals "Mails" and "Mails2" as stored once a run's counts are folded into them.
struct FoldedTotals {
  std::string mails;       // the new "Mails" text
  std::int16_t lists = 0;  // the new "Mails2"
};

// The stored "Mails" once a run that sent `mailsSent` mails is folded in: a numeric stored total
// plus the count; the count alone when the stored total is not numeric.
double FoldMails(std::string_view storedMails, double mailsSent);
// The stored "Mails2" once a run that sent `listsSent` lists is folded in, held at the ends of the
// 16-bit range; the count alone when the stored total is not numeric.
std::int16_t FoldLists(std::string_view storedLists, std::int16_t listsSent);

// What the stored totals become with a run that sent `mailsSent` (as `TTMail` shows it) and
// `listsSent`: a numeric stored total plus the count (lists held at the ends of the 16-bit range);
// the count alone when the stored total is not numeric.
FoldedTotals FoldCounts(std::string_view storedMails, std::string_view storedLists, std::string_view mailsSent,
                        std::int16_t listsSent);

}  // namespace torvin
