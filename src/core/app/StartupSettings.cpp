#include "app/StartupSettings.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "util/Numeric.h"

namespace torvin {

namespace {

std::string Bracketed(std::string_view name, std::string_view value) {
  return std::string(name) + " [" + std::string(value) + "]";
}

std::optional<std::int16_t> Whole16(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  const long long whole = RoundHalfEven(NumericValue(text));
  if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

void PutDefaults(MainState& main, MenuForm& menu) {
  main.Ascii = kDefaultAscii;
  main.DeleteTime.SetText("200");
  main.ListSize = 250;
  main.Finds = 200;
  main.RestartTime.SetText("1000");
  main.BLSize.SetText("20");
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

void ApplyWhole(const SettingsStore& store, std::string_view key, std::int16_t& target, MenuItem& item,
                std::string_view caption) {
  const std::string value = ReadSetting(store, key);
  const std::optional<std::int16_t> whole = Whole16(value);
  if (!whole) return;
  target = *whole;
  item.caption = Bracketed(caption, value);
}

}  // namespace

void ApplyStartupSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store) {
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
  ApplyWhole(store, "ListSize", main.ListSize, menu.MailsPerListItem, "Mails Per List");
  ApplyText(store, "DeleteMail", main.DeleteTime, &menu.DeleteSentItem, "Delete Sent");
  ApplyText(store, "Max Blocks", main.BLSize, &menu.MaxBlockItem, "Max Block");
  ApplyText(store, "AOLRestart", main.RestartTime, &menu.AolRestartItem, "AOL Restart");
  if (ReadSetting(store, "Notify") == "False") menu.EnableNotify.checked = false;
  ApplyWhole(store, "FindSize", main.Finds, menu.MaxResultsItem, "Max Results");
  main.DownloadPage = ReadSetting(store, "Download");
}

}  // namespace torvin
