#include "win32/ui/BarChartView.h"

#include <algorithm>
#include <string>

#include "platform/win32/WideText.h"

namespace torvin::win32::ui {

namespace {

constexpr const wchar_t* kClass = L"TorvinBarChart";
// The window's extra bytes: its font, then its model.
constexpr int kFontSlot = 0;
constexpr int kModelSlot = sizeof(LONG_PTR);

// A memory drawing surface of one size, compatible with `dc`, given back when it goes.
class OffscreenSurface {
 public:
  OffscreenSurface(HDC dc, int width, int height)
      : dc_(CreateCompatibleDC(dc)),
        bitmap_(CreateCompatibleBitmap(dc, width, height)),
        previous_(SelectObject(dc_, bitmap_)) {}
  ~OffscreenSurface() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

void Text(HDC dc, const std::string& text, RECT box, UINT format) {
  const std::wstring wide = Widen(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, format | DT_SINGLELINE | DT_NOPREFIX);
}

int TextWidth(HDC dc, const std::string& text) {
  const std::wstring wide = Widen(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

// The title along the top; the largest value at the top of the plot and 0 at its foot, on its
// left; the bars; the marks under the bars.
void Draw(HDC dc, const RECT& area, const BarChart& chart, HFONT font) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
  const HGDIOBJ previousFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int line = metrics.tmHeight;
  const int gap = std::max(2, line / 4);

  Text(dc, chart.Title(), {area.left, area.top, area.right, area.top + line}, DT_LEFT | DT_END_ELLIPSIS);

  const std::vector<int>& values = chart.Values();
  const int peak = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  const std::string top = std::to_string(std::max(peak, 0));
  const int axis = std::max(TextWidth(dc, top), TextWidth(dc, "0")) + gap;
  RECT plot{area.left + axis, area.top + line + gap, area.right, area.bottom - line - gap / 2};
  if (plot.right - plot.left < 8 || plot.bottom - plot.top < 8) {
    SelectObject(dc, previousFont);
    return;
  }
  DrawEdge(dc, &plot, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  FillRect(dc, &plot, GetSysColorBrush(COLOR_WINDOW));
  if (peak > 0) Text(dc, top, {area.left, plot.top - 2, area.left + axis - gap, plot.top - 2 + line}, DT_RIGHT);
  Text(dc, "0", {area.left, plot.bottom - line + 2, area.left + axis - gap, plot.bottom + 2}, DT_RIGHT);

  const int count = static_cast<int>(values.size());
  const int width = plot.right - plot.left;
  const int height = plot.bottom - plot.top;
  for (int i = 0; i < count; ++i) {
    const int left = plot.left + i * width / count;
    const int right = plot.left + (i + 1) * width / count;
    const int value = std::max(values[static_cast<std::size_t>(i)], 0);
    if (peak > 0 && value > 0) {
      const int inset = right - left >= 4 ? 1 : 0;
      const int barHeight = std::max(1, MulDiv(value, height - 1, peak));
      const RECT bar{left + inset, plot.bottom - barHeight, right - inset, plot.bottom};
      FillRect(dc, &bar, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    const std::string& mark = chart.Marks()[static_cast<std::size_t>(i)];
    if (mark.empty()) continue;
    const int middle = (left + right) / 2;
    const int half = TextWidth(dc, mark) / 2 + 1;
    Text(dc, mark, {middle - half, plot.bottom + 2, middle + half + 1, area.bottom}, DT_CENTER | DT_NOCLIP);
  }
  SelectObject(dc, previousFont);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(hwnd, &paint);
  RECT area{};
  GetClientRect(hwnd, &area);
  const auto* model = reinterpret_cast<const BarChart*>(GetWindowLongPtrW(hwnd, kModelSlot));
  if (model && area.right > 0 && area.bottom > 0) {
    const OffscreenSurface surface(dc, area.right, area.bottom);
    Draw(surface.dc(), area, *model, reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, kFontSlot)));
    BitBlt(dc, 0, 0, area.right, area.bottom, surface.dc(), 0, 0, SRCCOPY);
  } else {
    FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
  }
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      SetWindowLongPtrW(hwnd, kFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(hwnd, /*lpRect=*/nullptr, /*bErase=*/FALSE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrW(hwnd, kFontSlot);
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

const wchar_t* BarChartClass() {
  WNDCLASSW existing{};
  if (!GetClassInfoW(GetModuleHandleW(nullptr), kClass, &existing)) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &Procedure;
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleW(nullptr);
    // IDC_ARROW, as a wide resource name.
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
  }
  return kClass;
}

void DrawFrom(HWND chart, const BarChart& model) {
  SetWindowLongPtrW(chart, kModelSlot, reinterpret_cast<LONG_PTR>(&model));
  InvalidateRect(chart, /*lpRect=*/nullptr, /*bErase=*/FALSE);
}

}  // namespace torvin::win32::ui
