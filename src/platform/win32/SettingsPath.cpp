#include "core/settings/SettingsPath.h"

#include "core/settings/SettingsFolder.h"
#include "core/settings/SettingsLocation.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"
#include "platform/win32/WindowsFiles.h"

namespace torvin {

namespace {

constexpr char kSharedFile[] = "C:\\Windows\\TS.INI";

// %APPDATA%\Torvin\TS.INI; empty when the user has no such folder.
std::string PerUserFile() {
  wchar_t folder[MAX_PATH] = {};
  const DWORD chars = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
  if (chars == 0 || chars >= MAX_PATH) return {};
  return win32::Narrow(std::wstring_view(folder, chars)) + "\\Torvin\\TS.INI";
}

}  // namespace

// C:\Windows\TS.INI where it can be written; else the per-user file (see ChooseSettingsFile).
std::string DefaultSettingsPath() {
  win32::WindowsFiles files;
  const std::string chosen = ChooseSettingsFile(kSharedFile, PerUserFile(), files);
  if (chosen != kSharedFile) MakeSettingsFolder(chosen);
  return chosen;
}

}  // namespace torvin
