#include "win32/ui/MainWindow.h"

#include "core/control/MainControls.h"
#include "win32/contract/ControlIds.h"
#include "win32/ui/PopupMenu.h"

namespace torvin::win32::ui {

MainWindow::MainWindow(EventLoop& loop, Server& server) : NativeWindow(loop), server_(server) {
  MainState& state = server.state();
  const SIZE client{TwipsToPixels96(state.form.width), TwipsToPixels96(state.form.height)};
  if (!Create(WindowClassOf("Main"), "Torvin' Server", client,
              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, nullptr)) {
    return;
  }
  binder_.AddTable<MainState>(kMainControls, state);
  // A first-time operator meets both greyed: their tips say what comes first.
  binder_.HintWhileDisabled("Start", kStartHint);
  binder_.HintWhileDisabled("PauseEverything", kPauseHint);

  state.form.onDrag = [this] {
    ReleaseCapture();
    SendMessageW(hwnd_, WM_SYSCOMMAND, 0xF012, 0);
  };
  server.menu().onPopup = [this](MenuItem& popup, int x, int y) { Popup(popup, x, y); };
}

MainWindow::~MainWindow() {
  server_.state().form.onDrag = nullptr;
  server_.menu().onPopup = nullptr;
}

void MainWindow::Popup(MenuItem& popup, int x, int y) {
  const int dpi = DpiOf(hwnd_);
  POINT at{Scale(TwipsToPixels96(x), dpi), Scale(TwipsToPixels96(y), dpi)};
  // What the handler did before the pop-up (the focus given to the banned list) shows first.
  Refresh();
  ClientToScreen(hwnd_, &at);
  // The chosen item's click is the next event of the program, as the menu's WM_COMMAND would be.
  if (MenuItem* chosen = ShowPopupMenu(server_.menu(), popup, hwnd_, at)) {
    binder_.loop().Post([chosen] { chosen->Click(); });
  }
}

bool MainWindow::ChooseByCommand(int id) {
  const std::vector<MenuItem*> all = server_.menu().All();
  const int index = id - kMenuCommandBase;
  if (index < 0 || index >= static_cast<int>(all.size())) return false;
  // Only what a pop-up shows may be chosen; the click itself goes by the same rule when it runs.
  MenuItem* chosen = all[static_cast<std::size_t>(index)];
  if (chosen->CanChoose()) binder_.loop().Post([chosen] { chosen->Click(); });
  return true;
}

void MainWindow::Refresh() {
  if (!hwnd_) return;
  binder_.Refresh();
  FollowForm();
}

void MainWindow::FollowForm() {
  FormModel& form = server_.state().form;
  if (form.left != shownLeft_ || form.top != shownTop_) {
    shownLeft_ = form.left;
    shownTop_ = form.top;
    // Centred by the model, the whole frame is centred; placed, the client area is where it says.
    PlaceOnScreen(ScreenPixels(form.left), ScreenPixels(form.top), form.centred);
  }
  if (shownTopmost_ != static_cast<int>(form.topmost)) {
    shownTopmost_ = form.topmost;
    SetTopmost(form.topmost);
  }
  if (form.visible != shownVisible_) {
    shownVisible_ = form.visible;
    ShowWindow(hwnd_, form.visible ? SW_SHOW : SW_HIDE);
  }
  if (form.minimized != shownMinimized_) {
    shownMinimized_ = form.minimized;
    if (form.minimized) ShowWindow(hwnd_, SW_MINIMIZE);
  }
  if (form.focusGiven != shownFocusGiven_) {
    shownFocusGiven_ = form.focusGiven;
    if (const HWND control = binder_.ControlNamed(form.focus)) SetFocus(control);
  }
}

void MainWindow::OnClose() {
  if (onCloseRequested) onCloseRequested();
}

bool MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0 && ChooseByCommand(LOWORD(wParam))) {
    result = 0;
    return true;
  }
  if (message == WM_SIZE) {
    // The operator minimised or restored the window: the model learns the fact.
    FormModel& form = server_.state().form;
    if (wParam == SIZE_MINIMIZED) form.minimized = shownMinimized_ = true;
    if (wParam == SIZE_RESTORED) form.minimized = shownMinimized_ = false;
  }
  return false;
}

}  // namespace torvin::win32::ui
