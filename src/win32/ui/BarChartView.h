#pragma once

#include "core/forms/BarChart.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32::ui {

// The native form of a BarChart: a child window of its own class, drawn with GDI in the classic
// look (the system's 3-D face around a sunken plot in the window colour, the bars in the
// selection colour, the text in the button-text colour), every measure taken from its font, so
// that it reads on any theme and at any DPI. Each paint is drawn into a memory bitmap and copied
// whole, and the background is never erased on its own, so a redraw does not flicker.

// The window class, registered on the first call. The window takes its font by WM_SETFONT.
const wchar_t* BarChartClass();
// Lets the chart window `chart` draw `model`, which must outlive it, and draws it.
void DrawFrom(HWND chart, const BarChart& model);

}  // namespace torvin::win32::ui
