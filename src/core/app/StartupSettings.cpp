#include "core/app/StartupSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/menus/MenuNumber.h"

namespace torvin {

namespace {

std::string Bracketed(std::string_view name, std::string_view value) {
  return std::string(name) + " [" + std::string(value) + "]";
}

// The numbers a stored setting may hold: what the menu reads as a number, from `low` to the
// menu's top. The bottom is lower than the menu's where a smaller value still works (a file
// edited by hand may ask for a clean-up every 2 mails, or a block of 0: one-mail ranges only),
// never where it would not: 0 mails between clean-ups would clean up on every tick.
struct StoredRange {
  std::string_view key;
  double low;
  double high;
};
constexpr StoredRange kListSize{"ListSize", 1, 250};
constexpr StoredRange kFindSize{"FindSize", 1, 250};
constexpr StoredRange kDeleteMail{"DeleteMail", 1, 500};
constexpr StoredRange kMaxBlocks{"Max Blocks", 0, 100};
constexpr StoredRange kAolRestart{"AOLRestart", 0, 2000};

std::string RangeText(double value) { return std::to_string(static_cast<long long>(value)); }

// The stored value of a number setting when it is in range; empty (with a log line) when it is
// present but is not a number or out of range, so that the default stays.
std::string StoredNumber(const SettingsStore& store, const StoredRange& range, std::string_view fallback, Log& log) {
  const std::string value = ReadSetting(store, range.key);
  if (value.empty()) return value;
  const std::optional<double> number = MenuNumber(value);
  if (number && *number >= range.low && *number <= range.high) return value;
  log.Write("The setting " + std::string(range.key) + "=\"" + value + "\" is not a number from " +
            RangeText(range.low) + " to " + RangeText(range.high) + "; " + std::string(fallback) + " is used");
  return {};
}

void PutDefaults(MainState& main, MenuForm& menu) {
  main.Ascii = kDefaultAscii;
  main.deleteAfter.Set(200);
  main.ListSize = 250;
  main.Finds = 200;
  main.restartAfter.Set(1000);
  main.blockLimit.Set(20);
  main.Speed = 0;
  menu.AolRestartItem.caption = "AOL Restart [1000]";
  menu.DeleteSentItem.caption = "Delete Sent [200]";
  menu.MailsPerListItem.caption = "Mails Per List [250]";
  menu.MaxBlockItem.caption = "Max Block [20]";
  menu.MaxResultsItem.caption = "Max Results [200]";
}

// A text setting shown in a text box and, when `caption` is given, between a menu caption's
// brackets.
void ApplyText(const SettingsStore& store, std::string_view key, TextBox& box, MenuItem* item,
               std::string_view caption) {
  const std::string value = ReadSetting(store, key);
  if (value.empty()) return;
  box.SetText(value);
  if (item) item->caption = Bracketed(caption, value);
}

// A count of mails: made whole, as the menu makes an answer whole; the caption shows the value as
// stored.
void ApplyCount(const SettingsStore& store, const StoredRange& range, ShownNumber& count, MenuItem& item,
                std::string_view caption, Log& log) {
  const std::string value = StoredNumber(store, range, count.Text(), log);
  if (value.empty()) return;
  count.Set(static_cast<int>(WholeMenuNumber(value).value_or(0)));
  item.caption = Bracketed(caption, value);
}

void ApplyWhole(const SettingsStore& store, const StoredRange& range, std::int16_t& target, MenuItem& item,
                std::string_view caption, Log& log) {
  const std::string value = StoredNumber(store, range, std::to_string(target), log);
  if (value.empty()) return;
  target = static_cast<std::int16_t>(WholeMenuNumber(value).value_or(target));
  item.caption = Bracketed(caption, value);
}

}  // namespace

void ApplyStartupSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store, Log& log) {
  PutDefaults(main, menu);

  // Reaching the ban options' controls loads that window, which reads the same three keys.
  const std::string duplicate = ReadSetting(store, "Duplicate");
  ApplyCheckState(ban.Check2(), duplicate);
  const std::string remove = ReadSetting(store, "Remove");
  ApplyCheckState(ban.Check3(), remove);
  const std::string errors = ReadSetting(store, "Errors");
  ApplyMistakes(ban.Combo1(), errors);

  if (const std::string ascii = ReadSetting(store, "Ascii"); !ascii.empty()) {
    main.Ascii = ascii;
    menu.AsciiItem.caption = Bracketed("Ascii", ascii);
  }
  ApplyText(store, "Handle", main.User, &menu.HandleItem, "Handle");
  ApplyText(store, "MailMessage", main.MMessage, nullptr, {});
  ApplyWhole(store, kListSize, main.ListSize, menu.MailsPerListItem, "Mails Per List", log);
  ApplyCount(store, kDeleteMail, main.deleteAfter, menu.DeleteSentItem, "Delete Sent", log);
  ApplyCount(store, kMaxBlocks, main.blockLimit, menu.MaxBlockItem, "Max Block", log);
  ApplyCount(store, kAolRestart, main.restartAfter, menu.AolRestartItem, "AOL Restart", log);
  if (ReadSetting(store, "Notify") == "False") menu.EnableNotify.checked = false;
  ApplyWhole(store, kFindSize, main.Finds, menu.MaxResultsItem, "Max Results", log);
  main.DownloadPage = ReadSetting(store, "Download");
}

}  // namespace torvin
