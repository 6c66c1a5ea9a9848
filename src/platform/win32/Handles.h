#pragma once

#include <cstdint>

#include "core/winsys/WindowSystem.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32 {

// Window and menu handles are 32-bit values on every Windows, kept sign-extended in a 64-bit
// program: that is how they cross to and from the program's 32-bit handle numbers.
inline HWND ToHwnd(Hwnd window) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(window)));
}
inline Hwnd FromHwnd(HWND window) { return static_cast<Hwnd>(reinterpret_cast<std::uintptr_t>(window)); }
inline HMENU ToHmenu(Hmenu menu) {
  return reinterpret_cast<HMENU>(static_cast<std::intptr_t>(static_cast<std::int32_t>(menu)));
}
inline Hmenu FromHmenu(HMENU menu) { return static_cast<Hmenu>(reinterpret_cast<std::uintptr_t>(menu)); }

}  // namespace torvin::win32
