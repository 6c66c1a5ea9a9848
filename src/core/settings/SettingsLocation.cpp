#include "core/settings/SettingsLocation.h"

namespace torvin {

std::string ChooseSettingsFile(const std::string& shared, const std::string& perUser, SettingsFileSystem& files) {
  if (perUser.empty() || files.CanWrite(shared)) return shared;
  if (!files.Exists(perUser) && files.Exists(shared)) files.Copy(shared, perUser);
  return perUser;
}

}  // namespace torvin
