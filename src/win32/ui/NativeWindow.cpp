#include "win32/ui/NativeWindow.h"

#include "platform/win32/KeyboardNavigation.h"
#include "platform/win32/WideText.h"

namespace torvin::win32::ui {

namespace {

// WM_DPICHANGED: a later system (8.1 on) moved the window to a display of another DPI. The
// headers of the XP floor do not name it.
constexpr UINT kDpiChanged = 0x02E0;

// The program's own icon (its resource "PROGRAM") at the size the system draws for `width` and
// `height`; the system's application icon in a program that has none.
HICON ProgramIcon(int width, int height) {
  const int cx = GetSystemMetrics(width);
  const int cy = GetSystemMetrics(height);
  if (const HANDLE own = LoadImageW(GetModuleHandleW(nullptr), L"PROGRAM", IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR)) {
    return static_cast<HICON>(own);
  }
  // IDI_APPLICATION, as a wide resource name.
  return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, cx, cy, LR_SHARED));
}

void RegisterOnce(const wchar_t* klass, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), klass, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  // IDC_ARROW, as a wide resource name.
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  wc.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
  wc.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = klass;
  RegisterClassExW(&wc);
}

}  // namespace

NativeWindow::~NativeWindow() {
  if (hwnd_) {
    // The procedure no longer reaches this object once it is being destroyed.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool NativeWindow::Create(const wchar_t* klass, const std::string& caption, SIZE client, DWORD style, DWORD exStyle,
                          HWND owner) {
  RegisterOnce(klass, &NativeWindow::Procedure);
  client_ = client;
  hwnd_ = CreateWindowExW(exStyle, klass, Widen(caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, client.cx,
                          client.cy, owner, /*hMenu=*/nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) return false;
  SetPropW(hwnd_, kKeyboardNavigationProp, reinterpret_cast<HANDLE>(1));
  binder_.Attach(hwnd_, DpiOf(hwnd_));
  return true;
}

void NativeWindow::PlaceOnScreen(int left, int top, bool frameCentred) {
  const int dpi = DpiOf(hwnd_);
  const SIZE client{Scale(client_.cx, dpi), Scale(client_.cy, dpi)};
  RECT frame{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = frameCentred ? left + (client.cx - width) / 2 : left + frame.left;
  const int y = frameCentred ? top + (client.cy - height) / 2 : top + frame.top;
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::SetTopmost(bool topmost) {
  SetWindowPos(hwnd_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool NativeWindow::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK NativeWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!window || !window->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
  return window->Handle(message, wParam, lParam);
}

LRESULT NativeWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (OnMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (lParam && binder_.Command(id, HIWORD(wParam))) return 0;
      if (id == IDOK) binder_.Enter(GetFocus());
      if (id == IDCANCEL) OnEscape();
      return 0;
    }
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ACTIVATE:
      // The focus leaves with the window and comes back to the same control, as in a dialog.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
      }
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_SETFOCUS: {
      HWND to = lastFocus_ && IsChild(hwnd_, lastFocus_) && IsWindowEnabled(lastFocus_) ? lastFocus_ : nullptr;
      if (!to) to = GetNextDlgTabItem(hwnd_, nullptr, /*bPrevious=*/FALSE);
      if (to) SetFocus(to);
      return 0;
    }
    case kDpiChanged: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      binder_.Rescale(HIWORD(wParam));
      return 0;
    }
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

}  // namespace torvin::win32::ui
