#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The four pause items of the settings menu ("Server Status"): pending lists, pending mails,
// pending finds and request taking. Each is a toggle that works in any state of the server: its
// tick is the pause, its caption says what a click will do, and each change is announced in the
// room. The serving loop honours the first three ticks; pausing request taking switches the main
// window's chat scanner off, resuming switches it back on while the server is serving.
class PauseItems {
 public:
  explicit PauseItems(ServerContext& ctx) : ctx_(ctx) {}

  // Sets the click handlers of Text3, Text4, Text5 and Text6.
  void Wire();

  struct Toggle {
    const char* notPaused;  // caption while not paused
    const char* paused;     // caption while paused
    const char* pausing;    // notice on pausing
    const char* resuming;   // notice on resuming
  };

 private:
  // Reverses the item's pause; `scanner` also switches the chat scanner.
  void Flip(MenuItem& item, const Toggle& toggle, bool scanner);

  ServerContext& ctx_;
};

}  // namespace torvin
