#include "win32/ui/MainWindow.h"


#include "win32/contract/ControlIds.h"
#include "win32/ui/PopupMenu.h"

namespace torvin::win32::ui {

namespace {

int Id(const char* control) { return ControlIdOf("Main", control); }

// Labels sit just above what they count.
constexpr int kLabelHeight = 16;

}  // namespace

MainWindow::MainWindow(EventLoop& loop, Server& server) : NativeWindow(loop), server_(server) {
  MainState& state = server.state();
  const SIZE client{TwipsToPixels96(state.form.width), TwipsToPixels96(state.form.height)};
  if (!Create(L"TorvinServerMain", "Torvin' Server", client,
              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, nullptr)) {
    return;
  }
  const Place list1 = PlaceOf(state.List1.bounds);
  const Place list4 = PlaceOf(state.List4.bounds);
  const Place list2 = PlaceOf(state.List2.bounds);
  const Place start = PlaceOf(state.Start.bounds);
  const auto above = [](const Place& p) { return Place{p.left, p.top - kLabelHeight - 2, p.width, kLabelHeight}; };

  const HWND title = binder_.AddLabel("Label2", state.Label2, Id("Label2"),
                                      Place{list1.left, 8, list2.left + list2.width - list1.left, kLabelHeight},
                                      SS_CENTER | SS_NOTIFY);
  binder_.OnMouseDown(
      title, [&state](int) { if (state.Label2.onMouseDown) state.Label2.onMouseDown(); },
      ControlBinder::When::Immediately);
  binder_.AddLabel("Label1", state.Label1, Id("Label1"), above(list1));
  binder_.AddLabel("Label3", state.Label3, Id("Label3"), above(list4));
  binder_.AddLabel("Label4", state.Label4, Id("Label4"), above(list2));
  binder_.AddListBox("List1", state.List1, Id("List1"), list1);
  const HWND banned =
      binder_.AddListBox("List4", state.List4, Id("List4"), list4, [&server] { server.bannedList().DoubleClick(); });
  binder_.OnMouseDown(banned, [&server](int button) {
    server.bannedList().MouseDown(static_cast<MouseButton>(button));
  });
  binder_.AddListBox("List2", state.List2, Id("List2"), list2);
  binder_.AddButton("Start", state.Start, Id("Start"), start);
  binder_.AddButton("Refresher", state.Refresher, Id("Refresher"), PlaceOf(state.Refresher.bounds));
  binder_.AddButton("PauseEverything", state.PauseEverything, Id("PauseEverything"), PlaceOf(state.PauseEverything.bounds));
  binder_.AddButton("Options", state.Options, Id("Options"), PlaceOf(state.Options.bounds));
  const int statusTop = start.top + start.height + 8;
  binder_.AddLabel("Status", state.Status, Id("Status"),
                   Place{list1.left, statusTop, list2.left + list2.width - list1.left, kLabelHeight},
                   SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS);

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
