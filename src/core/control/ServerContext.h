#pragma once

#include "aol/Automation.h"
#include "aol/ChatScanner.h"
#include "aol/Timeouts.h"
#include "aol/Waiter.h"
#include "control/Dialogs.h"
#include "control/MainState.h"
#include "control/ServingRecord.h"
#include "forms/MenuForm.h"
#include "winsys/EventLoop.h"
#include "winsys/Log.h"
#include "winsys/WindowSystem.h"

namespace torvin {

// What the serving and control handlers work on: the main window's state, the menus, the client
// and the room's scanner, the operator's dialogs, the event loop, the limits of every wait, and the
// record of the requests served.
struct ServerContext {
  MainState& state;
  MenuForm& menu;
  Automation& aol;
  ChatScanner& scanner;
  Dialogs& dialogs;
  EventLoop& loop;
  Log& log;
  const Timeouts& timeouts;
  ServingRecord& record;

  WindowSystem& ws() { return aol.context.ws(); }
  Waiter& waiter() { return aol.context.waiter(); }
};

}  // namespace torvin
