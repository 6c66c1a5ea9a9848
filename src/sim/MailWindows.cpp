#include "sim/MailWindows.h"

#include <algorithm>

#include "core/winsys/Messages.h"
#include "sim/AolClient.h"
#include "sim/Dialogs.h"

namespace torvin::sim {

namespace {
// Record addresses are handed out this far apart, as a real client's allocations would be.
constexpr std::uint32_t kRecordStride = 0x40;

// Moves row `from` to `to`, the rows between shifting by one: one move per row, where a rotation
// would swap.
template <typename Row>
void MoveRow(std::vector<Row>& rows, int from, int to) {
  // Moving from 3 to 0 shifts rows 0 to 2 down by one; moving from 0 to 2 shifts rows 1 and 2 up.
  // Copying backward in the first case keeps a row from being overwritten before it has moved.
  const auto at = [&rows](int i) { return rows.begin() + i; };
  Row held = std::move(*at(from));
  if (from > to) {
    std::move_backward(at(to), at(from), at(from + 1));
  } else {
    std::move(at(from + 1), at(to + 1), at(from));
  }
  *at(to) = std::move(held);
}

// Ordinals count from 1. With ordinals {2} and everyNth 3, requests 2, 3, 6 and 9 are ignored. An
// everyNth of 0 turns the second rule off and is tested first, as it can't be a divisor.
bool Ignored(const std::set<int>& ordinals, int everyNth, int ordinal) {
  return ordinals.count(ordinal) > 0 || (everyNth > 0 && ordinal % everyNth == 0);
}
}  // namespace

// Asks the client for its core during construction, so the client's core must already exist when
// this member is built.
MailWindows::MailWindows(AolClient& client) : client_(client), core_(client.core()) {}

void MailWindows::OpenFlashmail() {
  // The pending flag covers the latency, when no window exists yet; without it a second request in
  // that time would schedule a second opening.
  if (pending_ || core_.Exists(window_)) return;
  pending_ = true;
  core_.OpenLater(WindowKind::Flashmail, core_.options.latencies.windowOpen, [this] { ShowFlashmail(); });
}

void MailWindows::CloseFlashmail() {
  dragging_ = false;
  core_.Close(window_);
}

void MailWindows::ShowFlashmail() {
  pending_ = false;
  if (core_.Exists(window_)) return;
  window_ = core_.Open(core_.mdi, "AOL Child", kFlashmailCaption);
  list_ = core_.Control(window_, "_AOL_Tree", "", [this](const Message& message) { return OnListMessage(message); });
  // A drag left unfinished in an earlier window must not carry over to the new list.
  dragging_ = false;
  core_.Button(window_, "_AOL_Icon", "Read", [this] { OpenSelected(); });
  core_.Control(window_, "_AOL_Icon", "Rename");
  core_.Control(window_, "_AOL_Icon", "Search");
  core_.Button(window_, "_AOL_Icon", "Delete", [this] { AskDelete(); });
  const auto& slow = core_.options.faults.slowFolderFill;
  filling_ = slow.has_value();
  // A slow fill starts with an empty list, and GrowSlowly raises the count. It dereferences the
  // fault option, so it is called only while filling.
  shown_ = filling_ ? 0 : core_.folders.flashmail.size();
  core_.WatchFolder(list_, core_.folders.flashmail, [this] { Refresh(); });
  Refresh();
  if (filling_) GrowSlowly();
}

void MailWindows::GrowSlowly() {
  const SlowFill fill = *core_.options.faults.slowFolderFill;
  const Hwnd list = list_;
  core_.After(fill.step, [this, fill, list] {
    // If the window was closed and opened again, list_ names a new list with its own chain of
    // steps, and this older chain must end here rather than speed up the new one.
    if (list != list_ || !core_.Exists(list)) return;
    // At least one row is added per step, so the fill makes progress even with a chunk of 0. With
    // 5 mails and a chunk of 2 the count goes 2, 4, 6, and the third step ends the fill.
    shown_ += static_cast<size_t>(std::max(1, fill.chunk));
    if (shown_ >= core_.folders.flashmail.size()) filling_ = false;
    Refresh();
    if (filling_) GrowSlowly();
  });
}

void MailWindows::Refresh() {
  if (!core_.Exists(list_)) return;
  auto& mails = core_.folders.flashmail;
  const size_t count = filling_ ? std::min(shown_, mails.size()) : mails.size();
  auto& items = core_.tree.Items(list_);
  items.resize(count);
  for (size_t i = 0; i < count; ++i) {
    Mail& mail = mails[i];
    // Numbers are given once, on first showing: 0x00A10040, then 0x00A10080, and so on. As the
    // record stays with the mail, it tells below whether a row already shows the right one.
    if (mail.record == 0) {
      mail.record = nextRecord_;
      nextRecord_ += kRecordStride;
    }
    // A row that already shows this mail shows it right: a mail's text never changes.
    if (items[i].data != mail.record) items[i] = ListItem{ItemText(mail), mail.record};
  }
}

bool MailWindows::OnListMessage(const Message& message) {
  switch (message.msg) {
    case msg::kKeyDown:
      if (message.wParam == vk::kEnter) OpenSelected();
      if (message.wParam == vk::kDown) SelectNext();
      break;
    case msg::kLButtonDown:
      dragging_ = true;
      core_.tree.SetCurSel(list_, RowAt(message.lParam));
      break;
    case msg::kLButtonUp:
      if (dragging_) Drop(RowAt(message.lParam));
      dragging_ = false;
      break;
    default:
      break;
  }
  return false;
}

int MailWindows::RowAt(std::intptr_t lParam) const {
  // A y of 40 is row 2, as 40 / 16 rounds down. Points below the last row count as that row, and
  // an empty list gives -1, which Drop turns down.
  const int y = static_cast<int>((lParam >> 16) & 0xFFFF);
  const int count = static_cast<int>(core_.tree.Items(list_).size());
  return std::min(y / kRowHeight, count - 1);
}

void MailWindows::SelectNext() {
  const int count = static_cast<int>(core_.tree.Items(list_).size());
  const int selected = core_.tree.CurSel(list_);
  // From -1 this selects row 0; on the last row the selection stays.
  core_.tree.SetCurSel(list_, std::min(selected + 1, count - 1));
}

void MailWindows::Drop(int row) {
  const int from = core_.tree.CurSel(list_);
  auto& items = core_.tree.Items(list_);
  auto& mails = core_.folders.flashmail;
  if (from < 0 || row < 0 || from == row || static_cast<size_t>(from) >= items.size()) return;
  const IgnoredChanges& ignored = core_.options.faults.ignoredChanges;
  // Counted after the checks above, so a drop that would change nothing uses up no ordinal, while
  // an ignored one does.
  if (Ignored(ignored.moves, ignored.everyNthMove, ++movesAsked_)) return;
  // The folder and the list on show move alike; no other window shows this folder.
  const std::string text = items[static_cast<size_t>(from)].text;
  // Both vectors must make the same move, or rows would no longer match the mails behind them. The
  // indices are valid in both, since the list never shows more rows than the folder has mails.
  MoveRow(mails, from, row);
  MoveRow(items, from, row);
  core_.tree.SetCurSel(list_, row);
  core_.log.Add({core_.Now(), ClientEvent::Kind::ItemMoved, kFlashmailCaption, text, {}, {}});
}

void MailWindows::OpenSelected() {
  const int selected = core_.tree.CurSel(list_);
  if (selected >= 0 && selected < static_cast<int>(core_.tree.Items(list_).size())) OpenRead(selected);
}

void MailWindows::AskDelete() {
  const int selected = core_.tree.CurSel(list_);
  const auto& folder = core_.folders.flashmail;
  if (selected < 0 || selected >= static_cast<int>(core_.tree.Items(list_).size())) return;
  // The row's text is kept along with its index because the folder can change before the box is
  // answered.
  const std::string asked = ItemText(folder[static_cast<size_t>(selected)]);
  ShowDialog(core_, kAolCaption, "Are you sure you want to permanently delete the selected item?", {"&Yes", "&No"},
             [this, selected, asked](const std::string& button) {
               if (button == "&Yes") Delete(asked, selected);
             });
}

void MailWindows::Delete(const std::string& asked, int selected) {
  const IgnoredChanges& ignored = core_.options.faults.ignoredChanges;
  if (Ignored(ignored.deletions, ignored.everyNthDeletion, ++deletionsAsked_)) return;
  auto& mails = core_.folders.flashmail;
  // The item asked about, where it is now.
  size_t at = static_cast<size_t>(selected);
  // The remembered index is tried first, which also picks the right one of two mails with equal
  // text if nothing has moved. Otherwise the first match from the top is taken, and if the mail is
  // gone nothing is deleted.
  if (at >= mails.size() || ItemText(mails[at]) != asked) {
    at = 0;
    while (at < mails.size() && ItemText(mails[at]) != asked) ++at;
  }
  if (at >= mails.size()) return;
  mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(at));
  core_.log.Add({core_.Now(), ClientEvent::Kind::ItemDeleted, kFlashmailCaption, asked, {}, {}});
  // The list on show loses the same row, so the list needs no rebuilding.
  auto& items = core_.tree.Items(list_);
  // During a slow fill the row is left to Refresh, which sets the list's length from the number
  // shown so far.
  if (!filling_ && at < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
  core_.FolderChanged(mails);
}

void MailWindows::OpenRead(int index) {
  const Mail mail = core_.folders.flashmail[static_cast<size_t>(index)];
  core_.OpenLater(WindowKind::ReadMail, core_.options.latencies.windowOpen, [this, mail, index] {
    const Hwnd window = core_.Open(core_.mdi, "AOL Child", mail.subject);
    core_.Control(window, "_AOL_Static", "Sent on: " + mail.date);
    core_.Control(window, "RICHCNTL",
                  "Subj:\t" + mail.subject + "\r\nDate:\t" + mail.date + "\r\nFrom:\t" + mail.from + "\r\nTo:\t" +
                      JoinNames(mail.to) + "\r\n\r\n" + mail.body);
    const char* labels[] = {"Prev",  "Next",      "Save",    "Print",       "Keep As New",
                            "Reply", "Reply All", "Forward", "Add Address", "Delete"};
    for (int k = 1; k <= 10; ++k) {
      if (k == kForwardIcon) {
        core_.Button(window, "_AOL_Icon", labels[k - 1],
                     [this, window, mail, index] { client_.compose().OpenForward(window, mail, index); });
      } else {
        core_.Control(window, "_AOL_Icon", labels[k - 1]);
      }
    }
  });
}

}  // namespace torvin::sim
