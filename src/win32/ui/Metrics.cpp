/*
 * Measures DPI and makes the dialog font, preferring newer user32 functions and falling back to
 * older calls where they are absent or fail. DpiOf and MakeDialogFont each look their function up
 * once and keep the pointer.
 */
#include "win32/ui/Metrics.h"

namespace torvin::win32::ui {

namespace {

// Functions of newer Windows, looked up so that the program still starts where they are missing.
template <typename Function>
Function Lookup(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

}  // namespace

void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  if (const auto set = Lookup<SetContext>("SetProcessDpiAwarenessContext")) {
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)))) return;
  }
  using SetAware = BOOL(WINAPI*)();
  // Also reached when the newer function exists but refuses.
  if (const auto set = Lookup<SetAware>("SetProcessDPIAware")) set();
}

int DpiOf(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = Lookup<GetDpi>("GetDpiForWindow");
  // A null window goes straight to the screen's device context, which gives the system DPI.
  if (getDpi && window) {
    if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

HFONT MakeDialogFont(int dpi) {
  using ParametersForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto forDpi = Lookup<ParametersForDpi>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  // With a system DPI of 96 and a window at 144, a height of -12 becomes -12 * 144 / 96 = -18.
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    // Given for the system's DPI: scaled to the window's.
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, DpiOf(nullptr));
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  LOGFONTW fallback{};
  // Nine points at 72 to the inch: 12 pixels at 96 DPI. Negative asks for character height, not
  // cell height.
  fallback.lfHeight = -MulDiv(9, dpi, 72);
  lstrcpyW(fallback.lfFaceName, L"Segoe UI");
  return CreateFontIndirectW(&fallback);
}

}  // namespace torvin::win32::ui
