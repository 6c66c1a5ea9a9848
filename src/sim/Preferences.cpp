/*
 * Opens the preferences window and its modal pages, and keeps the state of their check boxes. Open
 * and OpenPage each schedule a window and set a pending flag, so that a second press before it
 * shows opens nothing more. A page works on a draft copied from kept_; OK writes the draft back,
 * and mail() and Checks read only kept_.
 */
#include "sim/Preferences.h"

#include <memory>

#include "core/winsys/Messages.h"
#include "sim/AolClient.h"

namespace torvin::sim {

namespace {
const char* const kLabels[] = {"General",  "Toolbar",  "Mail",     "Font",           "Passwords", "Chat",
                               "Download", "Graphics", "Internet", "Filing Cabinet", "Language",  "Marketing"};
const char* const kPageCaptions[] = {"General Preferences", "Mail Preferences", "Personal Filing Cabinet Preferences"};
const int kPageBoxes[] = {6, 8, 4};
}  // namespace

Preferences::Preferences(AolClient& client) : core_(client.core()) {
  // Each page's vector gets its full size here, since the page later makes one check box per
  // element; the assignments below need at least two.
  for (size_t page = 0; page < kept_.size(); ++page) kept_[page].assign(static_cast<size_t>(kPageBoxes[page]), false);
  const MailPreferences& mail = core_.options.mailPreferences;
  // Boxes 0 and 1 of the mail page are the ones mail() reads back, so their order must match
  // there.
  kept_[Index(PreferencePage::Mail)][0] = mail.confirmSent;
  kept_[Index(PreferencePage::Mail)][1] = mail.closeAfterSent;
  kept_[Index(PreferencePage::FilingCabinet)][0] = true;
  kept_[Index(PreferencePage::FilingCabinet)][1] = true;
}

MailPreferences Preferences::mail() const {
  const auto& boxes = kept_[Index(PreferencePage::Mail)];
  return MailPreferences{boxes[0], boxes[1]};
}

void Preferences::Open() {
  if (pending_ || core_.Exists(window_)) return;
  pending_ = true;
  core_.OpenLater(WindowKind::Preferences, core_.options.latencies.windowOpen, [this] { Show(); });
}

void Preferences::Show() {
  pending_ = false;
  if (core_.Exists(window_)) return;
  window_ = core_.Open(core_.mdi, "AOL Child", "Preferences");
  for (const char* label : kLabels) core_.Control(window_, "_AOL_Static", label);
  int k = 0;
  for (const char* label : kLabels) {
    ++k;
    if (k == kGeneralIcon) {
      core_.Button(window_, "_AOL_Icon", label, [this] { OpenPage(PreferencePage::General); });
    } else if (k == kMailIcon) {
      core_.Button(window_, "_AOL_Icon", label, [this] { OpenPage(PreferencePage::Mail); });
    } else if (k == kFilingCabinetIcon) {
      core_.Button(window_, "_AOL_Icon", label, [this] { OpenPage(PreferencePage::FilingCabinet); });
    } else {
      core_.Control(window_, "_AOL_Icon", label);
    }
  }
}

void Preferences::OpenPage(PreferencePage page) {
  // A request made while a page is pending or open is dropped, not queued, even when it is for a
  // different page.
  if (pagePending_ || core_.Exists(page_)) return;
  pagePending_ = true;
  core_.OpenLater(WindowKind::PreferencesPage, core_.options.latencies.windowOpen, [this, page] {
    pagePending_ = false;
    if (core_.Exists(page_)) return;
    page_ = core_.Open(0, "_AOL_Modal", kPageCaptions[Index(page)]);
    // The draft is shared by the check boxes and the OK button, whose handlers outlive this
    // function. With Cancel it is simply never copied back.
    auto boxes = std::make_shared<std::vector<bool>>(kept_[Index(page)]);
    for (size_t i = 0; i < boxes->size(); ++i) {
      core_.Control(page_, "_AOL_Checkbox", "", [boxes, i](const Message& message) {
        if (message.msg == msg::kSetCheck) (*boxes)[i] = message.wParam != 0;
        return false;
      });
    }
    // The buttons hold this page's own handle, so a close that runs later cannot hit a page that
    // has since taken its place in page_.
    const Hwnd modal = page_;
    core_.Button(modal, "_AOL_Icon", "OK", [this, page, boxes, modal] {
      kept_[Index(page)] = *boxes;
      core_.After(0, [this, modal] { core_.Close(modal); });
    });
    core_.Button(modal, "_AOL_Icon", "Cancel",
                 [this, modal] { core_.After(0, [this, modal] { core_.Close(modal); }); });
  });
}

}  // namespace torvin::sim
