#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The Incoming/Saved Mail window a forward opens its mail from. The operator or the client may
// close it, and a client started again by hand shows none: its absence is a state to repair, as
// the refresh repairs it, never a sign that the mail asked for is gone.
//
// When the window is not open and the client is signed on, opens it (status "Status: Loading
// Flashmail..."), waits for its list and for the list to hold item `item` or stop growing, and
// minimises it. True when the list is at hand; false when the client is signed off or the window
// did not open within `timeouts.windowOpen`.
bool ReopenFolderIfClosed(ServerContext& ctx, int item);

}  // namespace torvin
