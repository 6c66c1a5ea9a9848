#pragma once

#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// Screen measures of the operator's windows. Layouts are written in pixels at 96 dots per inch
// (the main window's in twips, 15 to such a pixel) and scaled to the monitor each window is on.

// Makes the process aware of each monitor's own DPI, where the system offers it. Call before the
// first window is made.
void BecomeDpiAware();
// The DPI of the monitor `window` is on (96 when the system cannot say).
int DpiOf(HWND window);
// A length at 96 DPI, at `dpi`.
inline int Scale(int pixels96, int dpi) { return MulDiv(pixels96, dpi, 96); }
// Twips (1/1440 inch) at 96 DPI, and back.
inline int TwipsToPixels96(int twips) { return MulDiv(twips, 96, 1440); }
// Screen pixels of a length in twips, at the system's DPI (the one the screen's twips are counted in).
inline int ScreenPixels(int twips) { return MulDiv(twips, DpiOf(nullptr), 1440); }
// The system's font for dialogs and message boxes, at `dpi`. The caller owns it (DeleteObject).
HFONT MakeDialogFont(int dpi);

// A font handle deleted with its owner.
class FontHandle {
 public:
  FontHandle() = default;
  explicit FontHandle(HFONT font) : font_(font) {}
  ~FontHandle() { Reset(); }
  FontHandle(const FontHandle&) = delete;
  FontHandle& operator=(const FontHandle&) = delete;
  void Reset(HFONT font = nullptr) {
    if (font_) DeleteObject(font_);
    font_ = font;
  }
  HFONT get() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

}  // namespace torvin::win32::ui
