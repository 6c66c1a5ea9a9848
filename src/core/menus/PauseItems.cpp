#include "core/menus/PauseItems.h"

namespace torvin {

namespace {
// The texts are matched by position to the fields of Toggle; a swapped pair would still compile
// and show the wrong caption or notice.
constexpr PauseItems::Toggle kLists{"Pause Pending Lists", "UnPause Pending Lists",
                                    "Torvin' Server \u00B7 [Paused Pending Lists]",
                                    "Torvin' Server \u00B7 [UnPaused Pending Lists]"};
// The room has always seen the resuming notice of mails without its closing bracket.
constexpr PauseItems::Toggle kMails{"Pause Pending Mails", "UnPause Pending Mails",
                                    "Torvin' Server \u00B7 [Paused Pending Mails]",
                                    "Torvin' Server \u00B7 [UnPaused Pending Mails"};
constexpr PauseItems::Toggle kFinds{"Pause Pending Finds", "UnPause Pending Finds",
                                    "Torvin' Server \u00B7 [Paused Pending Finds]",
                                    "Torvin' Server \u00B7 [UnPaused Pending Finds]"};
constexpr PauseItems::Toggle kRequestTaking{"Pause Request Taking", "UnPause Request Taking",
                                            "Torvin' Server \u00B7 [Paused Request Taking]",
                                            "Torvin' Server \u00B7 [UnPaused Request Taking]"};
}  // namespace

void PauseItems::Wire() {
  MenuForm& menu = ctx_.menu;
  menu.PausePendingLists.onClick = [this] { Flip(ctx_.menu.PausePendingLists, kLists, false); };
  menu.PausePendingMails.onClick = [this] { Flip(ctx_.menu.PausePendingMails, kMails, false); };
  menu.PausePendingFinds.onClick = [this] { Flip(ctx_.menu.PausePendingFinds, kFinds, false); };
  menu.PauseRequestTaking.onClick = [this] { Flip(ctx_.menu.PauseRequestTaking, kRequestTaking, true); };
}

// The tick still holds the state before the click. An unticked "Pause Pending Lists" therefore
// becomes a ticked "UnPause Pending Lists" and queues the pausing notice.
void PauseItems::Flip(MenuItem& item, const Toggle& toggle, bool scanner) {
  ChatQueue& queue = ctx_.state.chatQueue;
  if (item.checked) {
    item.caption = toggle.notPaused;
    item.checked = false;
    // A stopped server takes no requests: Start switches the scanner on.
    if (scanner && ctx_.state.Serving()) ctx_.scanner.ScanOn();
    queue.Append(toggle.resuming);
  } else {
    item.caption = toggle.paused;
    item.checked = true;
    // Needs no check for serving, unlike the resuming branch, because switching off cannot start
    // the taking of requests on a stopped server.
    if (scanner) ctx_.scanner.ScanOff();
    queue.Append(toggle.pausing);
  }
}

}  // namespace torvin
