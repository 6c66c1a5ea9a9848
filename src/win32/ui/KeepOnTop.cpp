#include "win32/ui/KeepOnTop.h"

#include <vector>

namespace torvin::win32::ui {

namespace {

constexpr const wchar_t* kProperty = L"TorvinKeepOnTop";
constexpr UINT_PTR kTimer = 0x4B4F;
constexpr UINT kLookMs = 250;

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// This program's shown always-on-top windows with a caption (not its tips or menus), topmost first.
std::vector<HWND> OwnWindowsOnTop() {
  std::vector<HWND> found;
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
    if (ProcessOf(window) != GetCurrentProcessId() || !IsWindowVisible(window)) continue;
    const auto exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const auto style = GetWindowLongPtrW(window, GWL_STYLE);
    if ((exStyle & WS_EX_TOPMOST) != 0 && (style & WS_CAPTION) == WS_CAPTION) found.push_back(window);
  }
  return found;
}

}  // namespace

KeepOnTop::KeepOnTop(HWND window) : window_(window) {
  if (window_ == nullptr) return;
  SetPropW(window_, kProperty, this);
  SetTimer(window_, kTimer, kLookMs, &KeepOnTop::Tick);
}

KeepOnTop::~KeepOnTop() {
  if (window_ == nullptr || !IsWindow(window_)) return;
  KillTimer(window_, kTimer);
  RemovePropW(window_, kProperty);
}

void CALLBACK KeepOnTop::Tick(HWND window, UINT, UINT_PTR, DWORD) {
  if (auto* keeper = static_cast<KeepOnTop*>(GetPropW(window, kProperty))) keeper->Look();
}

void KeepOnTop::Look() {
  const HWND foreground = GetForegroundWindow();
  const bool anotherCame =
      foreground != lastForeground_ && foreground != nullptr && ProcessOf(foreground) != GetCurrentProcessId();
  lastForeground_ = foreground;
  if (!anotherCame) return;
  // The lowest first, so that each comes back above the one below it: their order stays.
  constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  const std::vector<HWND> onTop = OwnWindowsOnTop();
  for (auto window = onTop.rbegin(); window != onTop.rend(); ++window) {
    SetWindowPos(*window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    SetWindowPos(*window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
  }
}

}  // namespace torvin::win32::ui
