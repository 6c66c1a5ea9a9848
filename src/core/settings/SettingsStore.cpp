#include "core/settings/SettingsStore.h"

#include "core/util/Text.h"

namespace torvin {

std::string ReadSetting(const SettingsStore& store, std::string_view key) {
  return store.Read(kSettingsSection, ToLower(key));
}

void WriteSetting(SettingsStore& store, std::string_view key, std::string_view value) {
  store.Write(kSettingsSection, ToUpper(key), value);
}

}  // namespace torvin
