#include <algorithm>

#include "aol/Automation.h"
#include "aol/FolderItems.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
std::vector<Automation::MenuKey> Downs(int n) {
  std::vector<Automation::MenuKey> keys(static_cast<std::size_t>(n), Automation::MenuKey{vk::kDown});
  keys.push_back({vk::kEnter});
  return keys;
}

std::intptr_t ListCount(WindowSystem& ws, Hwnd list) { return ws.SendMessage(list, msg::kListGetCount, 0, 0); }
}  // namespace

bool Automation::DeleteUntilEmpty(const char* what, Hwnd list, Hwnd deleteIcon) {
  std::intptr_t count = 0;
  return Repeat(
      what, timeouts_.deleteAll,
      [&] {
        count = ListCount(ws_, list);
        loop_.PumpEvents();
        loop_.PumpEvents();
        ClickIcon(ws_, deleteIcon);
        loop_.PumpEvents();
        loop_.PumpEvents();
        return count <= 0;
      },
      [&] { return std::to_string(count) + " items left"; });
}

void Automation::ClearMailWaiting() {
  if (!ToolbarDropDown(3, true, Downs(15))) return;
  Hwnd window = 0;
  const bool shown = Repeat(
      "Mail Waiting To Be Sent", timeouts_.windowOpen,
      [&] {
        loop_.PumpEvents();
        window = MdiChild("Mail Waiting to be Sent");
        loop_.Pause(0.6);
        return window != 0;
      },
      [] { return std::string("no such window"); });
  if (!shown) return;
  const Hwnd deleteIcon = NthChild(ws_, window, "_AOL_Icon", 2);
  const Hwnd list = Child(window, "_AOL_Tree");
  if (!DeleteUntilEmpty("Mail Waiting To Be Deleted", list, deleteIcon)) return;
  loop_.Pause(1);
  CloseWindow(ws_, window);
}

void Automation::DeleteSentMail() {
  if (!ToolbarDropDown(3, true, Downs(5))) return;
  Hwnd mailbox = 0;
  const bool shown = Repeat(
      "Online Mailbox", timeouts_.windowOpen,
      [&] {
        mailbox = FindMailboxTabs();
        loop_.Pause(0.6);
        return mailbox != 0;
      },
      [] { return std::string("no such window"); });
  if (!shown) return;

  const Hwnd page = NthChild(ws_, Child(mailbox, "_AOL_TabControl"), "_AOL_TabPage", 3);
  const Hwnd list = Child(page, "_AOL_Tree");
  const Hwnd deleteIcon = NthChild(ws_, mailbox, "_AOL_Icon", 7);

  std::intptr_t before = 0;
  std::intptr_t after = 0;
  const bool settled = Repeat(
      "Sent Mail List", timeouts_.listComplete,
      [&] {
        before = ListCount(ws_, list);
        loop_.Pause(2);
        after = ListCount(ws_, list);
        return before == after;
      },
      [&] { return "the list still growing from " + std::to_string(before) + " to " + std::to_string(after); });
  if (!settled) return;
  if (after <= 0) {
    CloseWindow(ws_, mailbox);
    return;
  }
  if (!DeleteUntilEmpty("Sent Mail To Be Deleted", list, deleteIcon)) return;
  loop_.Pause(1);
  CloseWindow(ws_, mailbox);
}

void Automation::ShrinkMailWindow(Hwnd window) {
  ShrinkToDot(window);
  RunAolMenu(2, 7);
  loop_.Pause(2);
}

void Automation::ShrinkMailWindows() {
  const auto flashmail = [&] {
    const Hwnd mdi = Mdi();
    return mdi == 0 ? Hwnd{0} : FindChildByTitle(ws_, mdi, "Incoming/Saved Mail");
  };
  if (flashmail() == 0) OpenFlashmailWindow();
  const Hwnd folder = WaitForWindow("Flashmail Window", timeouts_.windowOpen, flashmail, false);
  if (folder == 0) return;
  MinimizeWindow(ws_, folder);
  loop_.Pause(2);

  // The third mail, or the last of a smaller folder; an empty folder has no mail window to shrink.
  const int count = aolwin::FolderCount(ws_, FlashmailList());
  if (count == 0) return;
  OpenFlashmailItem(std::min(2, count - 1));
  loop_.PumpEvents();
  const Hwnd read = WaitForWindow("Read Mail Window", timeouts_.windowOpen, [&] { return FindOpenMail(); }, false);
  if (read == 0) return;
  ShrinkMailWindow(read);

  ClickIcon(ws_, NthChild(ws_, read, "_AOL_Icon", 8));
  const Hwnd forward = WaitForWindow("Forward Window", timeouts_.forwardWindow, [&] { return FindSendWindow(); }, false);
  if (forward == 0) return;
  ShrinkMailWindow(forward);

  PostClick(ws_, ToolbarIcon(2));
  const Hwnd write = WaitForWindow("Write Mail", timeouts_.windowOpen, [&] { return MdiChild("Write Mail"); }, false);
  if (write == 0) return;
  ShrinkMailWindow(write);
  loop_.PumpEvents();

  KeepSendWindow(write);
  CloseMailWindows();
  CloseWindow(ws_, write);
}

}  // namespace torvin
