#include "core/tools/FlashmailFolder.h"

#include <algorithm>

#include "core/aol/FolderItems.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr int kDeleteIcon = 4;
constexpr int kAttempts = 2;
// The pointer at the top left corner of the list: the top row.
constexpr std::intptr_t kTopRowPoint = 0;
// How often a wait for the client looks at the list again.
constexpr Micros kLookEvery = Millis(2);
}  // namespace

bool FlashmailFolder::Find() {
  WindowSystem& ws = ctx_.ws();
  window_ = ctx_.aol.mailbox.FlashmailWindow();
  list_ = aolwin::Child(ws, window_, "_AOL_Tree");
  deleteIcon_ = window_ == 0 ? 0 : NthChild(ws, window_, "_AOL_Icon", kDeleteIcon);
  return window_ != 0;
}

int FlashmailFolder::Count() { return list_ == 0 ? 0 : aolwin::FolderCount(ctx_.ws(), list_); }

FlashmailFolder::Item FlashmailFolder::Read(int index) {
  return Item{aolwin::FolderItemText(ctx_.ws(), list_, index), aolwin::FolderItemData(ctx_.ws(), list_, index)};
}

std::string FlashmailFolder::Subject(int index) {
  return aolwin::SubjectOfItem(aolwin::FolderItemText(ctx_.ws(), list_, index));
}

bool FlashmailFolder::Holds(int index, const Item& item) {
  if (identity_ == Identity::Record) return aolwin::FolderItemData(ctx_.ws(), list_, index) == item.data;
  return aolwin::FolderItemText(ctx_.ws(), list_, index) == item.text;
}

void FlashmailFolder::PostMoveGesture(int from) {
  WindowSystem& ws = ctx_.ws();
  ws.PostMessage(list_, msg::kLButtonDown, 0, kTopRowPoint);
  ws.PostMessage(list_, msg::kSetCurSel, from - 1, 0);
  ws.PostMessage(list_, msg::kKeyDown, vk::kDown, 0);
  ws.PostMessage(list_, msg::kKeyUp, vk::kDown, 0);
  ws.PostMessage(list_, msg::kLButtonUp, 0, kTopRowPoint);
}

bool FlashmailFolder::MoveToTop(int from, const Item& item) {
  if (from <= 0 || list_ == 0) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    PostMoveGesture(from);
    if (Await([&] { return Holds(0, item); }) || Holds(0, item)) return true;
    // Not moved. Try again only from where the mail was; anything else means the list changed.
    if (!Holds(from, item)) return false;
  }
  return false;
}

Hwnd FlashmailFolder::ConfirmationYes() {
  WindowSystem& ws = ctx_.ws();
  const Hwnd box = ws.FindWindow("#32770", "America Online");
  return aolwin::Child(ws, box, "Button", "&Yes");
}

bool FlashmailFolder::Delete(int index) {
  if (list_ == 0 || deleteIcon_ == 0) return false;
  WindowSystem& ws = ctx_.ws();
  const int before = Count();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) {
      // Not deleted in time. Try again only while the list still holds every mail it held.
      const int now = Count();
      if (now == before - 1) return true;
      if (now != before) return false;
    }
    ws.SendMessage(list_, msg::kSetCurSel, index, 0);
    ctx_.loop.PumpEvents();
    PostClick(ws, deleteIcon_);
    Hwnd yes = 0;
    if (!Await([&] { return (yes = ConfirmationYes()) != 0; })) continue;
    PostClick(ws, yes);
    if (Await([&] { return Count() == before - 1 && ConfirmationYes() == 0; })) return true;
  }
  return Count() == before - 1 && ConfirmationYes() == 0;
}

bool FlashmailFolder::Await(const std::function<bool()>& done) {
  // A change that does not come is the tool's own answer: it stops and tells the operator why.
  EventLoop& loop = ctx_.loop;
  const Micros deadline = loop.Now() + ctx_.timeouts.folderChange;
  const auto lookAgainLater = [&] { loop.WaitUntil(std::min(deadline, loop.Now() + kLookEvery)); };
  return ctx_.waiter().Repeat(done, lookAgainLater, ctx_.timeouts.folderChange, TimeoutReport::Silent()) ==
         WaitOutcome::Done;
}

}  // namespace torvin
