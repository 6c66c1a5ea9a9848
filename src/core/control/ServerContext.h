#pragma once

#include "core/aol/Automation.h"
#include "core/aol/ChatScanner.h"
#include "core/aol/Timeouts.h"
#include "core/aol/Waiter.h"
#include "core/control/Dialogs.h"
#include "core/control/MainState.h"
#include "core/control/ServingRecord.h"
#include "core/forms/MenuForm.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "core/winsys/WindowSystem.h"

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
