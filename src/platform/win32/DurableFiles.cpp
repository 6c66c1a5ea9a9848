#include "core/settings/DurableFiles.h"

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin {

namespace {

using win32::UniqueHandle;
using win32::Widen;

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x10000000u ? 0x10000000u : static_cast<DWORD>(bytes.size());
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data(), chunk, &wrote, nullptr) || wrote == 0) return false;
    bytes.remove_prefix(wrote);
  }
  return true;
}

// MoveFileEx exists from Windows 2000 on; write-through makes the rename itself reach the disk
// before the call returns.
bool MoveReplacing(const std::wstring& from, const std::wstring& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

class WindowsDurableFiles final : public DurableFiles {
 public:
  bool Exists(const std::string& path) override {
    return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  std::optional<std::string> Read(const std::string& path) override {
    UniqueHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
      if (got == 0) break;
      bytes.append(buffer, got);
    }
    return bytes;
  }

  bool Append(const std::string& path, std::string_view bytes) override {
    UniqueHandle file(CreateFileW(Widen(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    return WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) != 0;
  }

  bool Replace(const std::string& path, std::string_view bytes) override {
    const std::wstring target = Widen(path);
    const std::wstring pending = target + L".new";
    bool written = false;
    {
      UniqueHandle file(
          CreateFileW(pending.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file) return false;
      written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) != 0;
    }
    if (!written || !MoveReplacing(pending, target)) {
      DeleteFileW(pending.c_str());
      return false;
    }
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override { return MoveReplacing(Widen(from), Widen(to)); }

  std::uint64_t Size(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
};

}  // namespace

DurableFiles& SystemFiles() {
  static WindowsDurableFiles files;
  return files;
}

}  // namespace torvin
