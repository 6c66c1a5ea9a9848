#include "sim/MailWindows.h"

#include <algorithm>

#include "sim/AolClient.h"
#include "sim/Dialogs.h"
#include "winsys/Messages.h"

namespace torvin::sim {

MailWindows::MailWindows(AolClient& client) : client_(client), core_(client.core()) {}

void MailWindows::OpenFlashmail() {
  if (pending_ || core_.Exists(window_)) return;
  pending_ = true;
  core_.OpenLater(WindowKind::Flashmail, core_.options.latencies.windowOpen, [this] { ShowFlashmail(); });
}

void MailWindows::ShowFlashmail() {
  pending_ = false;
  if (core_.Exists(window_)) return;
  window_ = core_.Open(core_.mdi, "AOL Child", kFlashmailCaption);
  list_ = core_.Control(window_, "_AOL_Tree", "", [this](const Message& message) {
    if (message.msg == msg::kKeyDown && message.wParam == vk::kEnter) OpenSelected();
    return false;
  });
  core_.Button(window_, "_AOL_Icon", "Read", [this] { OpenSelected(); });
  core_.Control(window_, "_AOL_Icon", "Rename");
  core_.Control(window_, "_AOL_Icon", "Search");
  core_.Button(window_, "_AOL_Icon", "Delete", [this] { AskDelete(); });
  const auto& slow = core_.options.faults.slowFolderFill;
  filling_ = slow.has_value();
  shown_ = filling_ ? 0 : core_.folders.flashmail.size();
  core_.WatchFolder(list_, core_.folders.flashmail, [this] { Refresh(); });
  Refresh();
  if (filling_) GrowSlowly();
}

void MailWindows::GrowSlowly() {
  const SlowFill fill = *core_.options.faults.slowFolderFill;
  const Hwnd list = list_;
  core_.After(fill.step, [this, fill, list] {
    if (list != list_ || !core_.Exists(list)) return;
    shown_ += static_cast<size_t>(std::max(1, fill.chunk));
    if (shown_ >= core_.folders.flashmail.size()) filling_ = false;
    Refresh();
    if (filling_) GrowSlowly();
  });
}

void MailWindows::Refresh() {
  if (!core_.Exists(list_)) return;
  const auto& folder = core_.folders.flashmail;
  const size_t count = filling_ ? std::min(shown_, folder.size()) : folder.size();
  auto& items = core_.tree.Items(list_);
  items.resize(count);
  for (size_t i = 0; i < count; ++i) items[i] = ListItem{ItemText(folder[i]), 0};
}

void MailWindows::OpenSelected() {
  const int selected = core_.tree.CurSel(list_);
  if (selected >= 0 && selected < static_cast<int>(core_.tree.Items(list_).size())) OpenRead(selected);
}

void MailWindows::AskDelete() {
  const int selected = core_.tree.CurSel(list_);
  const auto& folder = core_.folders.flashmail;
  if (selected < 0 || selected >= static_cast<int>(core_.tree.Items(list_).size())) return;
  const std::string asked = ItemText(folder[static_cast<size_t>(selected)]);
  ShowDialog(core_, kAolCaption, "Are you sure you want to permanently delete the selected item?", {"&Yes", "&No"},
             [this, selected, asked](const std::string& button) {
               if (button != "&Yes") return;
               auto& mails = core_.folders.flashmail;
               // The item asked about, where it is now.
               size_t at = static_cast<size_t>(selected);
               if (at >= mails.size() || ItemText(mails[at]) != asked) {
                 at = 0;
                 while (at < mails.size() && ItemText(mails[at]) != asked) ++at;
               }
               if (at >= mails.size()) return;
               mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(at));
               core_.log.Add({core_.Now(), ClientEvent::Kind::ItemDeleted, kFlashmailCaption, asked, {}, {}});
               core_.FolderChanged(mails);
             });
}

void MailWindows::OpenRead(int index) {
  const Mail mail = core_.folders.flashmail[static_cast<size_t>(index)];
  core_.OpenLater(WindowKind::ReadMail, core_.options.latencies.windowOpen, [this, mail, index] {
    const Hwnd window = core_.Open(core_.mdi, "AOL Child", mail.subject);
    core_.Control(window, "_AOL_Static", "Sent on: " + mail.date);
    core_.Control(window, "RICHCNTL",
                  "Subj:\t" + mail.subject + "\r\nDate:\t" + mail.date + "\r\nFrom:\t" + mail.from + "\r\nTo:\t" +
                      JoinNames(mail.to) + "\r\n\r\n" + mail.body);
    const char* labels[] = {"Prev", "Next", "Save", "Print", "Keep As New", "Reply", "Reply All", "Forward",
                            "Add Address", "Delete"};
    for (int k = 1; k <= 10; ++k) {
      if (k == kForwardIcon) {
        core_.Button(window, "_AOL_Icon", labels[k - 1], [this, window, mail, index] {
          client_.compose().OpenForward(window, mail, index);
        });
      } else {
        core_.Control(window, "_AOL_Icon", labels[k - 1]);
      }
    }
  });
}

}  // namespace torvin::sim
