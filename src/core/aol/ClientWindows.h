#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/aol/ClientContext.h"

namespace torvin {

// The client's window map and its navigation: its frame, MDI area and toolbar, the windows the
// other parts look for, whether it is signed on and as whom, and the ways to move about it
// (keywords, the frame's menus, the toolbar's drop-down menus). Finders look afresh and give 0
// when the window is absent.
class ClientWindows {
 public:
  explicit ClientWindows(ClientContext& context) : ctx_(context) {}

  Hwnd Frame();                             // top-level "AOL Frame25"
  Hwnd Mdi();                               // its "MDIClient"
  Hwnd Toolbar();                           // "AOL Toolbar" > "_AOL_Toolbar"
  Hwnd ToolbarIcon(int k);                  // the k-th "_AOL_Icon" of the toolbar
  Hwnd MdiChild(std::string_view caption);  // "AOL Child" under the MDI area with exactly that caption
  Hwnd FindChatRoom();
  Hwnd FindOpenMail();
  Hwnd FindSendWindow();
  Hwnd FindMailboxTabs();
  bool IsOnline();
  std::string GetUser();
  void GoKeyword(std::string_view text);
  void RunAolMenu(int menu, int item);
  void OpenFlashmailWindow();
  void CloseOnlineTimer();
  void AnswerStayOnline();

  // A key posted to a pop-up menu: down and up, or down only.
  struct MenuKey {
    int key;
    bool downOnly = false;
  };
  // Opens toolbar icon k's drop-down menu and posts `keys` to it. False when the menu did not show
  // in time.
  bool ToolbarDropDown(int icon, bool movePointer, const std::vector<MenuKey>& keys);
  // The client's visible pop-up menu, waited for without pumping events; 0 on timeout. A menu of
  // another program, this one's own included (the operator may have the settings menu open at
  // that moment), is never taken for it: the keys meant for the client's menu would choose there.
  Hwnd WaitForPopupMenu();
  void PostMenuKeys(Hwnd menu, const std::vector<MenuKey>& keys);
  // Brings a window to the top and shrinks it to 1 by 1 pixel, position kept.
  void ShrinkToDot(Hwnd window);

 private:
  ClientContext& ctx_;
};

}  // namespace torvin
