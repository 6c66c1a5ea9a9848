#pragma once

#include "core/util/Time.h"

namespace torvin {

// Every wait on the client has a limit; all of them are here. When a limit runs out the operation
// gives its failure result, says what it last saw in the status line ("Status: Timed Out Waiting
// For ...") and the log, and its caller goes on. Time is the event loop's clock; a wait that does
// not pump events still sees time move, as every look at the client costs some. Defaults suit a
// real client on a slow line; tests shorten them.
struct Timeouts {
  // A toolbar drop-down menu to show after its icon is clicked (Automatic AOL, the flashmail,
  // preferences, mail waiting, sent mail).
  Micros popupMenu = Seconds(10);
  // A client window to open: Write Mail, Preferences and each of its pages, the Automatic AOL
  // window, its start icon and its Status window, Mail Waiting to be Sent, the online mailbox,
  // and the flashmail, read-mail and Write Mail windows that are shrunk.
  Micros windowOpen = Seconds(30);
  // The forward window after the read-mail window's forward icon.
  Micros forwardWindow = Seconds(60);
  // The client to take a written list mail (its Write Mail window to close).
  Micros mailTaken = Seconds(120);
  // The mail windows and the "AOL Mail" question to go (including a kept send window).
  Micros closeMailWindows = Seconds(60);
  // The "America Online" alert and the "AOL Mail" question to be answered.
  Micros alert = Seconds(30);
  // The client's answer to a mail sent: its send window closing, or its alert naming the screen
  // names that could not receive it (which comes once the mail has been to the host and back).
  Micros sendOutcome = Seconds(30);
  // A client that has stopped handling its messages to handle them again, so that the server can
  // find out what became of a mail it was sending, or read a folder it could not read.
  Micros clientAnswer = Seconds(180);
  // The sent-mail list to stop growing (two counts two seconds apart agree).
  Micros listComplete = Seconds(120);
  // A mail list (mail waiting, sent mail) to be emptied by its delete icon.
  Micros deleteAll = Seconds(600);
  // The instant-message window to open, and then its answer (a dialog, or the window closing).
  Micros instantMessage = Seconds(30);
  // The sign-on window after launching the client.
  Micros signOnWindow = Seconds(120);
  // Signing on: the client's sign-on modal, then the welcome window.
  Micros signOn = Seconds(300);
  // Entering the chat room after signing back on.
  Micros enterRoom = Seconds(120);
  // An Automatic AOL run to finish ("AOL session" in its Status window).
  Micros automaticAol = Seconds(900);
  // The chat queue to be said in the room.
  Micros room = Seconds(300);
  // A mail folder holding fewer than two mails to fill.
  Micros folderFill = Seconds(10);
  // A change to the flashmail to show in its list: a mail moved to the top, the client's
  // confirmation box for a deletion, and the deletion itself once the box is answered.
  Micros folderChange = Seconds(5);
  // A window of the client to handle one sent message. Past it the send gives 0, as for a window
  // that is gone; a client that has stopped handling its messages for 5 s is not waited for at all.
  Micros sendMessage = Seconds(5);
};

}  // namespace torvin
