#pragma once

#include <cstdint>

namespace torvin {

// Window messages, key codes and flags, with their Windows numbers.
namespace msg {
constexpr std::uint32_t kSetText = 12;               // WM_SETTEXT
constexpr std::uint32_t kGetText = 13;               // WM_GETTEXT
constexpr std::uint32_t kGetTextLength = 14;         // WM_GETTEXTLENGTH
constexpr std::uint32_t kClose = 16;                 // WM_CLOSE
constexpr std::uint32_t kKeyDown = 256;              // WM_KEYDOWN
constexpr std::uint32_t kKeyUp = 257;                // WM_KEYUP
constexpr std::uint32_t kChar = 258;                 // WM_CHAR
constexpr std::uint32_t kCommand = 273;              // WM_COMMAND
constexpr std::uint32_t kSysCommand = 274;           // WM_SYSCOMMAND
constexpr std::uint32_t kLButtonDown = 513;          // WM_LBUTTONDOWN
constexpr std::uint32_t kLButtonUp = 514;            // WM_LBUTTONUP
constexpr std::uint32_t kSetCheck = 241;             // BM_SETCHECK
constexpr std::uint32_t kSetCurSel = 390;            // LB_SETCURSEL
constexpr std::uint32_t kListGetText = 393;          // LB_GETTEXT
constexpr std::uint32_t kListGetTextLen = 394;       // LB_GETTEXTLEN
constexpr std::uint32_t kListGetCount = 395;         // LB_GETCOUNT
constexpr std::uint32_t kListGetItemData = 409;      // LB_GETITEMDATA
constexpr std::uint32_t kListFindStringExact = 418;  // LB_FINDSTRINGEXACT
}  // namespace msg

namespace vk {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
}  // namespace vk

// WM_SYSCOMMAND value that moves a window by its caption (0xF012 as a 16-bit signed value).
constexpr std::intptr_t kSysCommandDragMove = -4078;
// ShowWindow command that minimises.
constexpr int kShowMinimized = 6;
// SetWindowPos: insert-after values and flags.
constexpr std::intptr_t kHwndTopmost = -1;
constexpr std::intptr_t kHwndNotTopmost = -2;
constexpr std::uint32_t kSwpNoSize = 1;
constexpr std::uint32_t kSwpNoMove = 2;
// BM_SETCHECK values.
constexpr std::intptr_t kCheckSet = -1;
constexpr std::intptr_t kCheckClear = 0;
// LB_ERR.
constexpr std::intptr_t kListError = -1;

}  // namespace torvin
