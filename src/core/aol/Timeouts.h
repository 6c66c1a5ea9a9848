#pragma once

#include "winsys/Time.h"

namespace torvin {

// Every wait on the client has a limit; all of them are here. When a limit runs out the operation
// gives its failure result, says what it last saw in the status line and the log, and its caller
// goes on. Defaults suit a real client on a slow line; tests shorten them.
struct Timeouts {
  Micros popupMenu = Seconds(10);        // a toolbar drop-down menu to show
  Micros windowOpen = Seconds(30);       // a client window (mail, preferences, mailbox) to open
  Micros forwardWindow = Seconds(60);    // the forward window after the forward icon
  Micros mailTaken = Seconds(120);       // the client to take a written mail
  Micros closeMailWindows = Seconds(60); // the mail windows and prompts to go
  Micros alert = Seconds(30);            // the client's alerts to be answered
  Micros listComplete = Seconds(120);    // a mail list to stop growing
  Micros deleteAll = Seconds(600);       // a mail list to be emptied by its delete icon
  Micros instantMessage = Seconds(30);   // the instant-message window and its answer
  Micros signOnWindow = Seconds(120);    // the sign-on window after launching the client
  Micros signOn = Seconds(300);          // signing on
  Micros enterRoom = Seconds(120);       // entering the chat room
  Micros automaticAol = Seconds(900);    // an Automatic AOL run to finish
};

}  // namespace torvin
