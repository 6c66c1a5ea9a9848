#include "platform/win32/WindowsFiles.h"

#include "core/settings/SettingsFolder.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32 {

bool WindowsFiles::Exists(const std::string& path) {
  // A failed lookup counts as absent, and so does a directory.
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFiles::CanWrite(const std::string& path) {
  const std::wstring file = Widen(path);
  if (Exists(path)) {
    UniqueHandle open(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!open) return false;
  }
  // A file of its own beside it, gone again when closed.
  const std::wstring probe = file + L".probe";
  UniqueHandle created(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(created);
}

bool WindowsFiles::Copy(const std::string& from, const std::string& to) {
  if (!MakeSettingsFolder(to)) return false;
  return CopyFileW(Widen(from).c_str(), Widen(to).c_str(), /*bFailIfExists=*/TRUE) != 0;
}

}  // namespace torvin::win32
