/*
 * Locates windows and controls of another process and reads their state through plain window
 * calls. The lookups give nullptr for an unknown name or a missing window, and the callers here
 * pass that on without a separate check.
 */
#include "win32/driver/OperatorWindows.h"

#include "platform/win32/WideText.h"
#include "win32/contract/ControlIds.h"

namespace torvin::win32::driver {

HWND FindOperatorWindow(std::string_view window) {
  const wchar_t* klass = WindowClassOf(window);
  if (klass == nullptr) return nullptr;
  // Only another program's: a window of the driver's own process is never the server's.
  for (HWND found = FindWindowExW(nullptr, nullptr, klass, nullptr); found != nullptr;
       found = FindWindowExW(nullptr, found, klass, nullptr)) {
    if (ProcessOf(found) != GetCurrentProcessId()) return found;
  }
  return nullptr;
}

HWND FindControl(HWND window, std::string_view windowName, std::string_view control) {
  // ID 0 means the window has no control of that name.
  const int id = ControlIdOf(windowName, control);
  if (window == nullptr || id == 0) return nullptr;
  return GetDlgItem(window, id);
}

bool Shown(HWND window) { return window != nullptr && IsWindow(window) && IsWindowVisible(window); }

bool TakesInput(HWND control) {
  for (HWND window = control; window != nullptr; window = GetParent(window)) {
    if (!IsWindowEnabled(window)) return false;
    // Stops at the first window that is not a child, because GetParent would go on from there to
    // its owner. A modal box's owner is disabled while the box itself still takes clicks.
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return control != nullptr;
}

std::string TextOf(HWND window) {
  // WM_GETTEXT crosses processes with its buffer; the length is asked first.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
  // One unit more than the length, for the terminating null that WM_GETTEXT writes.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           2000, &copied)) {
    return {};
  }
  // The text can change between the two messages, so the shorter of the two counts is kept, which
  // also drops the null.
  text.resize(std::min<std::size_t>(copied, length));
  return Narrow(text);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

DWORD ProcessOf(HWND window) {
  // A null window gives 0.
  DWORD process = 0;
  if (window != nullptr) GetWindowThreadProcessId(window, &process);
  return process;
}

bool Topmost(HWND window) { return window != nullptr && (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

}  // namespace torvin::win32::driver
