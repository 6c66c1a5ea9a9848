#pragma once

#include "platform/win32/UniqueHandle.h"

namespace torvin::win32 {

// The one server that runs on this desktop. Every copy, whatever its settings file, drives the
// one AOL client the desktop holds, so a second copy would serve the same chatters twice: a start
// that finds a running copy brings that copy's window forward and ends. The running copy is known
// by a mutex named in the session's own namespace (one per desktop of a logged-on user, as far
// back as Windows XP), which the system drops with the process, however it ends.
class RunningCopy {
 public:
  // Takes the running copy's place; false when another copy holds it.
  bool Claim();

 private:
  UniqueHandle mutex_;
};

// Brings the running copy's main window forward, restoring it when minimised; false when it has
// no main window in view (it is starting, or ending).
bool BringRunningCopyForward();

}  // namespace torvin::win32
