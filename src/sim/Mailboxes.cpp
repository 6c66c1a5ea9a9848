#include "sim/Mailboxes.h"

#include <algorithm>

#include "sim/AolClient.h"

namespace torvin::sim {

namespace {
std::string SentItemText(const Mail& mail) { return mail.date + "\t" + JoinNames(mail.to) + "\t" + mail.subject; }

// The selected item, or the first when none is.
size_t Selected(WindowHost& tree, Hwnd list) {
  // A selection left over from a longer list counts as none. An empty list also yields 0, so
  // callers must rule that out before they index with the result.
  const int selected = tree.CurSel(list);
  const int count = static_cast<int>(tree.Items(list).size());
  return static_cast<size_t>(selected >= 0 && selected < count ? selected : 0);
}
}  // namespace

Mailboxes::Mailboxes(AolClient& client) : core_(client.core()) {}

std::vector<Mail>* Mailboxes::Folder(int tab) {
  switch (tab) {
    case kNewMailTab:
      return &core_.folders.onlineNew;
    case kSentMailTab:
      return &core_.folders.sent;
    default:
      return &oldMail_;
  }
}

void Mailboxes::OpenOnlineMailbox(int tab) {
  if (!core_.signedOn) return;
  // All three lists are filled whichever tab is on show, so turning an open window needs no more
  // than the new index, which DeleteOnline reads.
  if (core_.Exists(online_)) {
    tab_ = tab;
    return;
  }
  // While a window is on its way further requests are dropped, so the tab of the first request
  // wins.
  if (onlinePending_) return;
  onlinePending_ = true;
  core_.OpenLater(WindowKind::OnlineMailbox, core_.options.latencies.windowOpen, [this, tab] { ShowOnline(tab); });
}

void Mailboxes::ShowOnline(int tab) {
  onlinePending_ = false;
  // Checked again because the session may have ended during the latency.
  if (!core_.signedOn || core_.Exists(online_)) return;
  tab_ = tab;
  online_ = core_.Open(core_.mdi, "AOL Child", core_.options.screenName + "'s Online Mailbox");
  const Hwnd tabs = core_.Control(online_, "_AOL_TabControl");
  const char* names[] = {"New Mail", "Old Mail", "Sent Mail"};
  for (int page = 0; page < 3; ++page) {
    // Pages are created in the order of the tab constants, so one index serves the page, its list,
    // its shown count and Folder().
    const Hwnd tabPage = core_.Control(tabs, "_AOL_TabPage", names[page]);
    onlineLists_[static_cast<size_t>(page)] = core_.Control(tabPage, "_AOL_Tree");
    shown_[static_cast<size_t>(page)] = 0;
  }
  const char* icons[] = {"Read", "Status", "Keep As New", "Save", "Mail Center", "Help", "Delete"};
  for (int k = 1; k <= kOnlineDeleteIcon; ++k) {
    if (k == kOnlineDeleteIcon) {
      core_.Button(online_, "_AOL_Icon", icons[k - 1], [this] { DeleteOnline(); });
    } else {
      core_.Control(online_, "_AOL_Icon", icons[k - 1]);
    }
  }
  core_.WatchFolder(onlineLists_[kNewMailTab], core_.folders.onlineNew, [this] { RefreshOnline(); });
  core_.WatchFolder(onlineLists_[kSentMailTab], core_.folders.sent, [this] { RefreshOnline(); });
  // The lists start empty; the first chunk comes one onlineListStep later.
  GrowOnline();
}

void Mailboxes::GrowOnline() {
  const Hwnd window = online_;
  core_.After(core_.options.latencies.onlineListStep, [this, window] {
    if (window != online_ || !core_.Exists(window)) return;
    bool more = false;
    for (int page = 0; page < 3; ++page) {
      size_t& shown = shown_[static_cast<size_t>(page)];
      shown = std::min(Folder(page)->size(),
                       shown + static_cast<size_t>(std::max(1, core_.options.latencies.onlineListChunk)));
      more = more || shown < Folder(page)->size();
    }
    RefreshOnline();
    if (more) GrowOnline();
  });
}

void Mailboxes::RefreshOnline() {
  if (!core_.Exists(online_)) return;
  for (int page = 0; page < 3; ++page) {
    const auto& folder = *Folder(page);
    size_t& shown = shown_[static_cast<size_t>(page)];
    // Refreshing can only lower the count, to fit a folder that has shrunk; raising it is left to
    // GrowOnline.
    shown = std::min(shown, folder.size());
    auto& items = core_.tree.Items(onlineLists_[static_cast<size_t>(page)]);
    items.resize(shown);
    for (size_t i = 0; i < shown; ++i) {
      items[i] = ListItem{page == kSentMailTab ? SentItemText(folder[i]) : ItemText(folder[i]), 0};
    }
  }
}

void Mailboxes::DeleteOnline() {
  if (!core_.signedOn) return;
  const Hwnd list = onlineLists_[static_cast<size_t>(tab_)];
  if (core_.tree.Items(list).empty()) return;
  const size_t at = Selected(core_.tree, list);
  auto& folder = *Folder(tab_);
  const std::string text = core_.tree.Items(list)[at].text;
  // Rows stand in folder order from the front, so the row index is also the folder index.
  folder.erase(folder.begin() + static_cast<std::ptrdiff_t>(at));
  size_t& shown = shown_[static_cast<size_t>(tab_)];
  // One row fewer must show, or the refresh would pull in a mail that has not arrived yet: with 20
  // of 25 shown, a deletion leaves 19 of 24.
  if (shown > 0) --shown;
  const char* names[] = {"New Mail", "Old Mail", "Sent Mail"};
  core_.log.Add({core_.Now(), ClientEvent::Kind::ItemDeleted, names[tab_], text, {}, {}});
  core_.FolderChanged(folder);
}

void Mailboxes::OpenMailWaiting() {
  if (waitingPending_ || core_.Exists(waiting_)) return;
  waitingPending_ = true;
  core_.OpenLater(WindowKind::MailWaiting, core_.options.latencies.windowOpen, [this] { ShowWaiting(); });
}

void Mailboxes::ShowWaiting() {
  // Cleared before the early return, so that a later request is not blocked.
  waitingPending_ = false;
  if (core_.Exists(waiting_)) return;
  waiting_ = core_.Open(core_.mdi, "AOL Child", kWaitingCaption);
  waitingList_ = core_.Control(waiting_, "_AOL_Tree");
  core_.Control(waiting_, "_AOL_Icon", "Send All");
  core_.Button(waiting_, "_AOL_Icon", "Delete", [this] { DeleteWaiting(); });
  core_.Control(waiting_, "_AOL_Icon", "Read");
  core_.WatchFolder(waitingList_, core_.folders.waiting, [this] { RefreshWaiting(); });
  RefreshWaiting();
}

void Mailboxes::RefreshWaiting() {
  auto& items = core_.tree.Items(waitingList_);
  items.clear();
  for (const auto& mail : core_.folders.waiting) items.push_back({SentItemText(mail), 0});
}

void Mailboxes::DeleteWaiting() {
  auto& folder = core_.folders.waiting;
  if (folder.empty() || core_.tree.Items(waitingList_).empty()) return;
  // Clamped in case the list still has more rows than the folder. The folder is known not to be
  // empty here, so size() - 1 cannot wrap.
  const size_t at = std::min(Selected(core_.tree, waitingList_), folder.size() - 1);
  // Logged before the erase, while folder[at] is still the deleted mail.
  core_.log.Add({core_.Now(), ClientEvent::Kind::ItemDeleted, kWaitingCaption, SentItemText(folder[at]), {}, {}});
  folder.erase(folder.begin() + static_cast<std::ptrdiff_t>(at));
  core_.FolderChanged(folder);
}

void Mailboxes::SignedOff() {
  core_.Close(online_);
  // With the handle at 0 a growth step still queued no longer matches and ends. A ShowOnline still
  // queued returns early as long as the client is signed off.
  online_ = 0;
  onlinePending_ = false;
}

}  // namespace torvin::sim
