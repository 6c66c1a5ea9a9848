#include "core/app/ShutdownSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/util/Numeric.h"

namespace torvin {

namespace {

// Plain decimal, as short as the value allows ("17", "17.5"; never an exponent).
std::string DecimalText(double value) {
  if (value == 0) return "0";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void FoldTotals(MainState& main, const SettingsStore& store) {
  const std::string mails = ReadSetting(store, "Mails");
  const std::string lists = ReadSetting(store, "Mails2");
  const FoldedTotals totals = FoldCounts(mails, lists, main.TTMail.Caption(), main.ListsSent);
  main.TTMail.SetCaption(totals.mails);
  main.ListsSent = totals.lists;
}

}  // namespace

FoldedTotals FoldCounts(std::string_view storedMails, std::string_view storedLists, std::string_view mailsSent,
                        std::int16_t listsSent) {
  FoldedTotals totals{std::string(mailsSent), listsSent};
  if (IsNumeric(storedMails)) totals.mails = DecimalText(NumericValue(storedMails) + NumericValue(mailsSent));
  if (IsNumeric(storedLists)) {
    const long long total = RoundHalfEven(NumericValue(storedLists) + listsSent);
    totals.lists = static_cast<std::int16_t>(std::clamp<long long>(
        total, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  }
  return totals;
}

bool WriteShutdownSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store) {
  FoldTotals(main, store);
  WriteSetting(store, "Mails", main.TTMail.Caption());
  WriteSetting(store, "Mails2", std::to_string(main.ListsSent));
  WriteSetting(store, "Ascii", main.Ascii);
  WriteSetting(store, "Handle", main.User.Text());
  WriteSetting(store, "MailMessage", main.MMessage.Text());
  WriteSetting(store, "ListSize", std::to_string(main.ListSize));
  WriteSetting(store, "DeleteMail", main.deleteAfter.Text());
  WriteSetting(store, "Max Blocks", main.blockLimit.Text());
  WriteSetting(store, "AOLRestart", main.restartAfter.Text());
  WriteSetting(store, "Notify", menu.EnableNotify.checked ? "True" : "False");
  WriteSetting(store, "Duplicate", std::to_string(ban.Check2().Value()));
  WriteSetting(store, "Remove", std::to_string(ban.Check3().Value()));
  WriteSetting(store, "Errors", ban.Combo1().Text());
  WriteSetting(store, "FindSize", std::to_string(main.Finds));
  // After the keys every file has, and only when set: without a download page the file stays as it was.
  if (!main.DownloadPage.empty()) WriteSetting(store, "Download", main.DownloadPage);
  return ReadSetting(store, "Mails") == main.TTMail.Caption() && ReadSetting(store, "Mails2") == std::to_string(main.ListsSent);
}

}  // namespace torvin
