#include <algorithm>

#include "core/aol/FolderItems.h"
#include "core/aol/Mailbox.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
std::vector<ClientWindows::MenuKey> Downs(int n) {
  std::vector<ClientWindows::MenuKey> keys(static_cast<std::size_t>(n), ClientWindows::MenuKey{vk::kDown});
  keys.push_back({vk::kEnter});
  return keys;
}

std::intptr_t ListCount(WindowSystem& ws, Hwnd list) { return ws.SendMessage(list, msg::kListGetCount, 0, 0); }
}  // namespace

bool Mailbox::DeleteUntilEmpty(const char* what, Hwnd list, Hwnd deleteIcon) {
  EventLoop& loop = ctx_.loop();
  std::intptr_t count = 0;
  return ctx_.Repeat(
      what, ctx_.timeouts().deleteAll,
      [&] {
        count = ListCount(ctx_.ws(), list);
        loop.PumpEvents();
        loop.PumpEvents();
        ClickIcon(ctx_.ws(), deleteIcon);
        loop.PumpEvents();
        loop.PumpEvents();
        return count <= 0;
      },
      [&] { return std::to_string(count) + " items left"; });
}

void Mailbox::ClearMailWaiting() {
  EventLoop& loop = ctx_.loop();
  if (!windows_.ToolbarDropDown(3, true, Downs(15))) return;
  Hwnd window = 0;
  const bool shown = ctx_.Repeat(
      "Mail Waiting To Be Sent", ctx_.timeouts().windowOpen,
      [&] {
        loop.PumpEvents();
        window = windows_.MdiChild("Mail Waiting to be Sent");
        loop.Pause(0.6);
        return window != 0;
      },
      [] { return std::string("no such window"); });
  if (!shown) return;
  const Hwnd deleteIcon = NthChild(ctx_.ws(), window, "_AOL_Icon", 2);
  const Hwnd list = aolwin::Child(ctx_.ws(), window, "_AOL_Tree");
  if (!DeleteUntilEmpty("Mail Waiting To Be Deleted", list, deleteIcon)) return;
  loop.Pause(1);
  CloseWindow(ctx_.ws(), window);
}

void Mailbox::DeleteSentMail() {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  if (!windows_.ToolbarDropDown(3, true, Downs(5))) return;
  Hwnd mailbox = 0;
  const bool shown = ctx_.Repeat(
      "Online Mailbox", ctx_.timeouts().windowOpen,
      [&] {
        mailbox = windows_.FindMailboxTabs();
        loop.Pause(0.6);
        return mailbox != 0;
      },
      [] { return std::string("no such window"); });
  if (!shown) return;

  const Hwnd page = NthChild(ws, aolwin::Child(ws, mailbox, "_AOL_TabControl"), "_AOL_TabPage", 3);
  const Hwnd list = aolwin::Child(ws, page, "_AOL_Tree");
  const Hwnd deleteIcon = NthChild(ws, mailbox, "_AOL_Icon", 7);

  std::intptr_t before = 0;
  std::intptr_t after = 0;
  const bool settled = ctx_.Repeat(
      "Sent Mail List", ctx_.timeouts().listComplete,
      [&] {
        before = ListCount(ws, list);
        loop.Pause(2);
        after = ListCount(ws, list);
        return before == after;
      },
      [&] { return "the list still growing from " + std::to_string(before) + " to " + std::to_string(after); });
  if (!settled) return;
  if (after <= 0) {
    CloseWindow(ws, mailbox);
    return;
  }
  if (!DeleteUntilEmpty("Sent Mail To Be Deleted", list, deleteIcon)) return;
  loop.Pause(1);
  CloseWindow(ws, mailbox);
}

void Mailbox::ShrinkMailWindow(Hwnd window) {
  windows_.ShrinkToDot(window);
  windows_.RunAolMenu(2, 7);
  ctx_.loop().Pause(2);
}

void Mailbox::ShrinkMailWindows() {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  const auto flashmail = [&] {
    const Hwnd mdi = windows_.Mdi();
    return mdi == 0 ? Hwnd{0} : FindChildByTitle(ws, mdi, "Incoming/Saved Mail");
  };
  if (flashmail() == 0) windows_.OpenFlashmailWindow();
  const Hwnd folder = ctx_.WaitForWindow("Flashmail Window", ctx_.timeouts().windowOpen, flashmail, false);
  if (folder == 0) return;
  MinimizeWindow(ws, folder);
  loop.Pause(2);

  // The third mail, or the last of a smaller folder; an empty folder has no mail window to shrink.
  const int count = aolwin::FolderCount(ws, FlashmailList());
  if (count == 0) return;
  OpenFlashmailItem(std::min(2, count - 1));
  loop.PumpEvents();
  const Hwnd read = ctx_.WaitForWindow(
      "Read Mail Window", ctx_.timeouts().windowOpen, [&] { return windows_.FindOpenMail(); }, false);
  if (read == 0) return;
  ShrinkMailWindow(read);

  ClickIcon(ws, NthChild(ws, read, "_AOL_Icon", 8));
  const Hwnd forward = ctx_.WaitForWindow(
      "Forward Window", ctx_.timeouts().forwardWindow, [&] { return windows_.FindSendWindow(); }, false);
  if (forward == 0) return;
  ShrinkMailWindow(forward);

  PostClick(ws, windows_.ToolbarIcon(2));
  const Hwnd write = ctx_.WaitForWindow(
      "Write Mail", ctx_.timeouts().windowOpen, [&] { return windows_.MdiChild("Write Mail"); }, false);
  if (write == 0) return;
  ShrinkMailWindow(write);
  loop.PumpEvents();

  KeepSendWindow(write);
  CloseMailWindows();
  CloseWindow(ws, write);
  // Closed, the window is kept no longer: its handle may name another window later, one of a
  // client started again among them.
  KeepSendWindow(0);
}

}  // namespace torvin
