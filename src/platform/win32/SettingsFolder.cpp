#include "core/settings/SettingsFolder.h"

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin {

namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Makes `folder` and every missing folder above it, outermost first.
bool MakeFolders(const std::wstring& folder) {
  if (folder.empty() || IsFolder(folder)) return true;
  const std::size_t separator = folder.find_last_of(L"\\/");
  // A drive ("C:") or a share's root is there or not; it is never made.
  if (separator != std::wstring::npos && separator > 0 && folder[separator - 1] != L':' &&
      !MakeFolders(folder.substr(0, separator))) {
    return false;
  }
  return CreateDirectoryW(folder.c_str(), nullptr) != 0 || IsFolder(folder);
}

}  // namespace

bool MakeSettingsFolder(const std::string& path) {
  const std::wstring file = win32::Widen(path);
  const std::size_t separator = file.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return true;
  return MakeFolders(file.substr(0, separator));
}

}  // namespace torvin
