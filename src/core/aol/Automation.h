#pragma once

#include "core/aol/ChatRoomIo.h"
#include "core/aol/ClientContext.h"
#include "core/aol/ClientSession.h"
#include "core/aol/ClientWindows.h"
#include "core/aol/Mailbox.h"

namespace torvin {

// The AOL client, driven from outside through its windows: the shared context and the parts that
// drive its windows, its chat room, its mail and its session. A caller that needs one part is
// handed just that part.
class Automation {
 public:
  Automation(WindowSystem& ws, EventLoop& loop, MainWindowLink& window, const Timeouts& timeouts, Log& log)
      : context(ws, loop, window, timeouts, log),
        windows(context),
        room(context, windows),
        mailbox(context, windows),
        session(context, windows, mailbox) {}
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  ClientContext context;
  ClientWindows windows;
  ChatRoomIo room;
  Mailbox mailbox;
  ClientSession session;
};

}  // namespace torvin
