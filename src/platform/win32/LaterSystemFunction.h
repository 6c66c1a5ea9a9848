#pragma once

#include "platform/win32/WindowsApi.h"

namespace torvin::win32 {

// A function that a system later than XP added, looked up in a system DLL that every process
// already has loaded (kernel32, user32), so that the program still starts where it is missing:
// null there, and the caller does without (docs/adr/0007-windows-xp-sp3-is-the-floor.md).
template <typename Function>
Function LaterSystemFunction(const wchar_t* module, const char* name) {
  const HMODULE loaded = GetModuleHandleW(module);
  return loaded ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name))) : nullptr;
}

}  // namespace torvin::win32
