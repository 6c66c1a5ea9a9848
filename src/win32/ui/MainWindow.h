#pragma once

#include <functional>

#include "core/app/Server.h"
#include "win32/ui/NativeWindow.h"

namespace torvin::win32::ui {

// The tips of the greyed Start and Pause buttons.
inline constexpr const char* kStartHint =
    "Press refresh first: the server lists the mails of your Incoming/Saved Mail, then start can be pressed.";
inline constexpr const char* kPauseHint = "Pause works while the server is serving: press start first.";

// The main window (`Main`, class "TorvinServerMain"): the title label that drags the window, the
// three lists with their counter labels, the four buttons and the status line, laid out as the
// main window's model places them. It follows the model's window state (shown, on top, minimised,
// where the start-up centred it, which control has the focus); the Options button and the banned
// list's right button pop their menus up through the menu model's pop-up.
class MainWindow final : public NativeWindow {
 public:
  MainWindow(EventLoop& loop, Server& server);
  ~MainWindow() override;

  void Refresh() override;
  // The operator closed the window (its close box, Alt+F4, WM_CLOSE from another program).
  std::function<void()> onCloseRequested;

 private:
  void OnClose() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void FollowForm();
  void Popup(MenuItem& popup, int x, int y);
  // A menu item's command (kMenuCommandBase + its place in the menu's order), sent as a choice in a
  // pop-up sends it: chosen when a pop-up would show it. False for other commands.
  bool ChooseByCommand(int id);

  Server& server_;
  // The window state last put on screen, to see what the model changed.
  bool shownVisible_ = false;
  int shownTopmost_ = -1;
  bool shownMinimized_ = false;
  int shownLeft_ = -1;
  int shownTop_ = -1;
  int shownFocusGiven_ = 0;
};

}  // namespace torvin::win32::ui
