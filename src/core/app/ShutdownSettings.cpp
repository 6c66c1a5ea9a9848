/*
 * Adds a run's counts to the stored totals, then writes the totals and the settings to the store.
 * FoldMails and FoldLists hold the arithmetic; FoldCounts uses them to work out the totals for the
 * journal in advance, and FoldTotals to replace the counts in MainState. FoldCounts therefore has
 * to run first, while the store and the counts are still unfolded.
 */
#include "core/app/ShutdownSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/util/Numeric.h"

namespace torvin {

namespace {

// Overwrites the run's counts with the totals: 100 stored and 5 sent make 105, and a second call
// once that is stored would make 210.
void FoldTotals(MainState& main, const SettingsStore& store) {
  main.mailsSent.Set(FoldMails(ReadSetting(store, "Mails"), main.mailsSent.Value()));
  main.ListsSent = FoldLists(ReadSetting(store, "Mails2"), main.ListsSent);
}

}  // namespace

double FoldMails(std::string_view storedMails, double mailsSent) {
  return IsNumeric(storedMails) ? NumericValue(storedMails) + mailsSent : mailsSent;
}

std::int16_t FoldLists(std::string_view storedLists, std::int16_t listsSent) {
  if (!IsNumeric(storedLists)) return listsSent;
  // The sum is made in wider types and narrowed only after the clamp, so it cannot wrap: 32760
  // stored and 10 sent give 32767.
  const long long total = RoundHalfEven(NumericValue(storedLists) + listsSent);
  return static_cast<std::int16_t>(
      std::clamp<long long>(total, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

FoldedTotals FoldCounts(std::string_view storedMails, std::string_view storedLists, std::string_view mailsSent,
                        std::int16_t listsSent) {
  FoldedTotals totals{std::string(mailsSent), FoldLists(storedLists, listsSent)};
  if (IsNumeric(storedMails)) totals.mails = DecimalText(FoldMails(storedMails, NumericValue(mailsSent)));
  return totals;
}

bool WriteShutdownSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store) {
  FoldTotals(main, store);
  WriteSetting(store, "Mails", main.mailsSent.Text());
  WriteSetting(store, "Mails2", std::to_string(main.ListsSent));
  WriteSetting(store, "Ascii", main.Ascii);
  WriteSetting(store, "Handle", main.User.Text());
  WriteSetting(store, "MailMessage", main.MMessage.Text());
  WriteSetting(store, "ListSize", std::to_string(main.ListSize));
  WriteSetting(store, "DeleteMail", main.deleteAfter.Text());
  WriteSetting(store, "Max Blocks", main.blockLimit.Text());
  WriteSetting(store, "AOLRestart", main.restartAfter.Text());
  // Start-up clears the check only for the exact text "False".
  WriteSetting(store, "Notify", menu.EnableNotify.checked ? "True" : "False");
  WriteSetting(store, "Duplicate", std::to_string(ban.Check2().Value()));
  WriteSetting(store, "Remove", std::to_string(ban.Check3().Value()));
  WriteSetting(store, "Errors", ban.Combo1().Text());
  WriteSetting(store, "FindSize", std::to_string(main.Finds));
  // After the keys every file has, and only when set: without a download page the file stays as it was.
  if (!main.DownloadPage.empty()) WriteSetting(store, "Download", main.DownloadPage);
  // Only the two totals are read back, so true says nothing about the other keys.
  return ReadSetting(store, "Mails") == main.mailsSent.Text() &&
         ReadSetting(store, "Mails2") == std::to_string(main.ListsSent);
}

}  // namespace torvin
