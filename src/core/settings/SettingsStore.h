#pragma once

#include <string>
#include <string_view>

namespace torvin {

// A profile file's keys: read and write one key of a section. Failures are silent: a read that
// cannot reach its key gives empty text, a write that cannot be made leaves the store as it was.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // At most kProfileValueMax characters; empty when the store, the section or the key is missing.
  virtual std::string Read(std::string_view section, std::string_view key) const = 0;
  virtual void Write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// The one section the program keeps its settings in.
inline constexpr std::string_view kSettingsSection = "Torvin";

// A key of the program's section, looked up with its name folded to lower case.
std::string ReadSetting(const SettingsStore& store, std::string_view key);
// Writes a key of the program's section, its name folded to upper case ("Max Blocks" is stored as
// MAX BLOCKS).
void WriteSetting(SettingsStore& store, std::string_view key, std::string_view value);

}  // namespace torvin
