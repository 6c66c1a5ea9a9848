/*
 * Builds mouse and keyboard input as posted window messages; the Post functions return without
 * waiting for the target to handle them, so a caller that needs the effect must wait for it.
 */
#include "win32/driver/Input.h"

namespace torvin::win32::driver {

namespace {
LPARAM PointParam(POINT at) { return MAKELPARAM(at.x, at.y); }
// Repeat count 1 in the low word, the scan code from bit 16, and for a release bits 30 and 31 (was
// down, going up). Scan code 0x1C gives 0x001C0001 for a press and 0xC01C0001 for a release.
LPARAM KeyParam(WPARAM key, bool up) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
  return 1 | scan | (up ? (LPARAM{3} << 30) : 0);
}
}  // namespace

void PostLeftClick(HWND window, POINT at) {
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(at));
  PostMessageW(window, WM_LBUTTONUP, 0, PointParam(at));
}

void PostDoubleClick(HWND window, POINT at) {
  PostLeftClick(window, at);
  PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(at));
  PostMessageW(window, WM_LBUTTONUP, 0, PointParam(at));
}

void PostRightClick(HWND window, POINT at) {
  PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, PointParam(at));
  PostMessageW(window, WM_RBUTTONUP, 0, PointParam(at));
}

void PostKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, KeyParam(key, false));
  PostMessageW(window, WM_KEYUP, key, KeyParam(key, true));
}

void PostEnter(HWND window) {
  PostMessageW(window, WM_KEYDOWN, VK_RETURN, KeyParam(VK_RETURN, false));
  PostMessageW(window, WM_CHAR, L'\r', KeyParam(VK_RETURN, false));
  PostMessageW(window, WM_KEYUP, VK_RETURN, KeyParam(VK_RETURN, true));
}

void PostCharacter(HWND window, wchar_t unit) {
  // The scan code of the key that gives the character, where the keyboard has one.
  const SHORT key = VkKeyScanW(unit);
  // The high byte of key is the shift state and is masked off; -1 means no key gives the
  // character, leaving only the repeat count.
  PostMessageW(window, WM_CHAR, unit, key == -1 ? 1 : KeyParam(static_cast<WPARAM>(key & 0xFF), false));
}

POINT Middle(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return POINT{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
}

}  // namespace torvin::win32::driver
