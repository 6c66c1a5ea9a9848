#pragma once

#include "sim/ClientCore.h"

namespace torvin::sim {

// Windows a signed-on client has beside the ones the server works with, built to look like them,
// so that a finder taking the first window that merely resembles the one it wants is caught out:
//
// - "AOL Child" "Instant Message From: Kestrel": two "RICHCNTL" (the conversation and the reply),
//   "_AOL_Static" labels and "_AOL_Icon"s ("Send", "Cancel") but no list: not a read window (one
//   text) nor a chat room (a member list), nor a send window (no "Send Now" label).
// - "AOL Child" "Personal Filing Cabinet": an "_AOL_Tree" of mail rows in the flashmail's own
//   form ("date\tsender\tsubject"), under another caption.
//
// Opened on signing on when Options::showLookAlikes, above the windows opened before them;
// closed on signing off.
void OpenLookAlikes(ClientCore& core);
void CloseLookAlikes(ClientCore& core);

}  // namespace torvin::sim
