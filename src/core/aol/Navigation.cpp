#include "aol/Automation.h"
#include "aol/WindowMap.h"
#include "util/Text.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kWelcome = "Welcome, ";
constexpr std::string_view kOnlineTimerText = "You have been online for ";
constexpr std::string_view kStayOnlineQuestion = "Do you wish to continue to stay online?";
constexpr std::size_t kUserCaptionChars = 200;
}  // namespace

Hwnd Automation::Frame() { return aolwin::Frame(ws_); }
Hwnd Automation::Mdi() { return aolwin::Mdi(ws_); }
Hwnd Automation::Toolbar() { return Child(Child(Frame(), "AOL Toolbar"), "_AOL_Toolbar"); }
Hwnd Automation::ToolbarIcon(int k) {
  const Hwnd toolbar = Toolbar();
  return toolbar == 0 ? 0 : NthChild(ws_, toolbar, "_AOL_Icon", k);
}
Hwnd Automation::MdiChild(std::string_view caption) { return Child(Mdi(), "AOL Child", caption); }

Hwnd Automation::FindChatRoom() { return aolwin::ChatRoom(ws_); }
Hwnd Automation::FindOpenMail() { return aolwin::OpenMail(ws_); }
Hwnd Automation::FindSendWindow() { return aolwin::SendWindow(ws_); }
Hwnd Automation::FindMailboxTabs() { return aolwin::MailboxTabs(ws_); }

bool Automation::IsOnline() {
  const Hwnd mdi = Mdi();
  return mdi != 0 && FindChildByTitle(ws_, mdi, kWelcome) != 0;
}

std::string Automation::GetUser() {
  const Hwnd mdi = FindChildByClass(ws_, Frame(), "MDIClient");
  const Hwnd welcome = mdi == 0 ? 0 : FindChildByTitle(ws_, mdi, kWelcome);
  if (welcome == 0) return {};
  const std::string caption = CharSubstr(GetCaption(ws_, welcome), 0, kUserCaptionChars);
  const std::size_t bang = caption.find('!');
  if (bang == std::string::npos || bang < kWelcome.size()) return {};
  return caption.substr(kWelcome.size(), bang - kWelcome.size());
}

void Automation::GoKeyword(std::string_view text) {
  const Hwnd edit = Child(Child(Toolbar(), "_AOL_Combobox"), "Edit");
  if (edit == 0) return;
  ws_.SendTextMessage(edit, msg::kSetText, 0, text);
  ws_.SendMessage(edit, msg::kChar, vk::kSpace, 0);
  ws_.SendMessage(edit, msg::kChar, vk::kEnter, 0);
}

void Automation::RunAolMenu(int menu, int item) {
  const Hwnd frame = Frame();
  const Hmenu bar = ws_.GetMenu(frame);
  const Hmenu sub = bar == 0 ? 0 : ws_.GetSubMenu(bar, menu);
  const int id = sub == 0 ? -1 : ws_.GetMenuItemID(sub, item);
  if (id < 0) return;
  ws_.SendMessage(frame, msg::kCommand, id, 0);
}

void Automation::CloseOnlineTimer() {
  const Hwnd mdi = Mdi();
  const Hwnd timer = mdi == 0 ? 0 : FindChildByTitle(ws_, mdi, "America Online Timer");
  if (timer == 0) return;
  const Hwnd text = Child(timer, "_AOL_Static");
  const Hwnd icon = Child(timer, "_AOL_Icon");
  if (GetText(ws_, text).starts_with(kOnlineTimerText)) PressSpace(ws_, icon);
}

void Automation::AnswerStayOnline() {
  const Hwnd modal = ws_.FindWindow("_AOL_Modal", std::nullopt);
  if (modal == 0) return;
  if (GetText(ws_, Child(modal, "_AOL_Static")) == kStayOnlineQuestion) PressSpace(ws_, Child(modal, "_AOL_Icon"));
}

}  // namespace torvin
