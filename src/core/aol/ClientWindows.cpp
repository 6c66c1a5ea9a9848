#include "core/aol/ClientWindows.h"

#include "core/aol/WindowMap.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kWelcome = "Welcome, ";
constexpr std::string_view kOnlineTimerText = "You have been online for ";
constexpr std::string_view kStayOnlineQuestion = "Do you wish to continue to stay online?";
constexpr std::size_t kUserCaptionChars = 200;

// The "Welcome, " window among the MDI children, which the client keeps while it is signed on; 0
// when there is none. A walk over the children ends at a window that closes while it is walked
// (nothing follows a window that is gone), short of the windows below it, so a walk that finds
// none is made once more before the window counts as absent: a window that closes during a list's
// send must not read as a sign-off.
Hwnd FindWelcome(WindowSystem& ws, Hwnd mdi) {
  if (mdi == 0) return 0;
  const Hwnd welcome = FindChildByTitle(ws, mdi, kWelcome);
  return welcome != 0 ? welcome : FindChildByTitle(ws, mdi, kWelcome);
}
}  // namespace

Hwnd ClientWindows::Frame() { return aolwin::Frame(ctx_.ws()); }
Hwnd ClientWindows::Mdi() { return aolwin::Mdi(ctx_.ws()); }
Hwnd ClientWindows::Toolbar() {
  WindowSystem& ws = ctx_.ws();
  return aolwin::Child(ws, aolwin::Child(ws, Frame(), "AOL Toolbar"), "_AOL_Toolbar");
}
Hwnd ClientWindows::ToolbarIcon(int k) {
  const Hwnd toolbar = Toolbar();
  return toolbar == 0 ? 0 : NthChild(ctx_.ws(), toolbar, "_AOL_Icon", k);
}
Hwnd ClientWindows::MdiChild(std::string_view caption) { return aolwin::Child(ctx_.ws(), Mdi(), "AOL Child", caption); }

Hwnd ClientWindows::FindChatRoom() { return aolwin::ChatRoom(ctx_.ws()); }
Hwnd ClientWindows::FindOpenMail() { return aolwin::OpenMail(ctx_.ws()); }
Hwnd ClientWindows::FindSendWindow() { return aolwin::SendWindow(ctx_.ws()); }
Hwnd ClientWindows::FindMailboxTabs() { return aolwin::MailboxTabs(ctx_.ws()); }

bool ClientWindows::IsOnline() { return FindWelcome(ctx_.ws(), Mdi()) != 0; }

std::string ClientWindows::GetUser() {
  WindowSystem& ws = ctx_.ws();
  const Hwnd mdi = FindChildByClass(ws, Frame(), "MDIClient");
  const Hwnd welcome = FindWelcome(ws, mdi);
  if (welcome == 0) return {};
  const std::string caption = CharSubstr(GetCaption(ws, welcome), 0, kUserCaptionChars);
  const std::size_t bang = caption.find('!');
  if (bang == std::string::npos || bang < kWelcome.size()) return {};
  return caption.substr(kWelcome.size(), bang - kWelcome.size());
}

void ClientWindows::GoKeyword(std::string_view text) {
  WindowSystem& ws = ctx_.ws();
  const Hwnd edit = aolwin::Child(ws, aolwin::Child(ws, Toolbar(), "_AOL_Combobox"), "Edit");
  if (edit == 0) return;
  ws.SendTextMessage(edit, msg::kSetText, 0, text);
  ws.SendMessage(edit, msg::kChar, vk::kSpace, 0);
  ws.SendMessage(edit, msg::kChar, vk::kEnter, 0);
}

void ClientWindows::RunAolMenu(int menu, int item) {
  WindowSystem& ws = ctx_.ws();
  const Hwnd frame = Frame();
  const Hmenu bar = ws.GetMenu(frame);
  const Hmenu sub = bar == 0 ? 0 : ws.GetSubMenu(bar, menu);
  const int id = sub == 0 ? -1 : ws.GetMenuItemID(sub, item);
  if (id < 0) return;
  ws.SendMessage(frame, msg::kCommand, id, 0);
}

void ClientWindows::CloseOnlineTimer() {
  WindowSystem& ws = ctx_.ws();
  const Hwnd mdi = Mdi();
  const Hwnd timer = mdi == 0 ? 0 : FindChildByTitle(ws, mdi, "America Online Timer");
  if (timer == 0) return;
  const Hwnd text = aolwin::Child(ws, timer, "_AOL_Static");
  const Hwnd icon = aolwin::Child(ws, timer, "_AOL_Icon");
  if (GetText(ws, text).starts_with(kOnlineTimerText)) PressSpace(ws, icon);
}

void ClientWindows::AnswerStayOnline() {
  WindowSystem& ws = ctx_.ws();
  const Hwnd modal = ws.FindWindow("_AOL_Modal", std::nullopt);
  if (modal == 0) return;
  if (GetText(ws, aolwin::Child(ws, modal, "_AOL_Static")) == kStayOnlineQuestion)
    PressSpace(ws, aolwin::Child(ws, modal, "_AOL_Icon"));
}

void ClientWindows::ShrinkToDot(Hwnd window) { ctx_.ws().SetWindowPos(window, 0, 0, 0, 1, 1, kSwpNoMove); }

}  // namespace torvin
