#include "win32/ui/AuxWindow.h"

#include "win32/ui/Metrics.h"

namespace torvin::win32::ui {

bool AuxWindow::CreateAux(const wchar_t* klass, const std::string& caption, HWND owner) {
  const SIZE client{TwipsToPixels96(form_.width), TwipsToPixels96(form_.height)};
  if (!Create(klass, caption, client, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, owner))
    return false;
  PlaceOnScreen(ScreenPixels(form_.left), ScreenPixels(form_.top), form_.centred);
  return true;
}

void AuxWindow::Refresh() {
  if (!hwnd_) return;
  binder_.Refresh();
  if (shownTopmost_ != static_cast<int>(form_.topmost)) {
    shownTopmost_ = form_.topmost;
    SetTopmost(form_.topmost);
  }
  if (form_.Visible() != shownVisible_) {
    shownVisible_ = form_.Visible();
    ShowWindow(hwnd_, shownVisible_ ? SW_SHOW : SW_HIDE);
  }
}

// The posted call carries its own copy of the handler, so it needs nothing of this window when it
// runs.
void AuxWindow::OnClose() {
  binder_.loop().Post([close = close_] { close(); });
}

}  // namespace torvin::win32::ui
