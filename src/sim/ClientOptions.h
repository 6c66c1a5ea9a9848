#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/util/Time.h"

namespace torvin::sim {

// The client windows whose opening the latencies and fault switches speak of.
enum class WindowKind {
  Flashmail,        // "Incoming/Saved Mail"
  ReadMail,         // a mail opened from a folder
  Forward,          // the forward window of a read mail
  WriteMail,        // "Write Mail"
  MailWaiting,      // "Mail Waiting to be Sent"
  OnlineMailbox,    // the online mailbox with its tabs
  AutomaticAol,     // the "_AOL_Modal" that starts an Automatic AOL run
  Preferences,      // "Preferences"
  PreferencesPage,  // one of its three "_AOL_Modal" pages
  InstantMessage,   // "Send Instant Message"
  ChatRoom,         // the room window after an aol:// room address
  SignOn,           // "Sign On" after the program starts
};

// How long the client takes. Defaults are those of a 5.0 client on a good line.
struct Latencies {
  Micros windowOpen = Millis(400);  // a window after the click, key or menu item that opens it
  Micros menuOpen = Millis(120);    // a drop-down or pop-up menu after its icon is clicked
  Micros keyword = Millis(300);     // the address box acting on Enter
  Micros enterRoom = Millis(1500);  // the room window after its address
  Micros mailSend = Millis(800);    // a compose window closing after its mail was sent
  // The "America Online" alert after a send with a bad name comes once the mail has been to the
  // host and back: at a seeded moment from undeliverableAlert to undeliverableAlertLatest.
  Micros undeliverableAlert = Millis(1200);
  Micros undeliverableAlertLatest = Millis(3500);
  Micros chatEcho = Millis(250);     // a line typed and sent showing in the room text
  Micros launch = Seconds(3);        // the frame and "Sign On" after the program starts
  Micros signOn = Seconds(12);       // signed on after the sign-on button
  Micros exit = Millis(500);         // the program gone after its frame got WM_CLOSE
  Micros automaticAol = Seconds(8);  // an Automatic AOL run, plus automaticAolPerMail per mail
  Micros automaticAolPerMail = Millis(500);
  // Online lists (the online mailbox) fill in chunks, as the host sends them.
  int onlineListChunk = 100;
  Micros onlineListStep = Millis(500);
  // Windows, menus and a sent mail's window closing come up to this many percent later than
  // their latency above, by the client's seeded chance (Options::seed); 0 makes them exact.
  int jitterPercent = 25;
};

// A folder list that fills `chunk` items every `step`.
struct SlowFill {
  int chunk = 10;
  Micros step = Seconds(1);
};

// Changes to "Incoming/Saved Mail" that the client takes in but does not carry out: a move of a
// mail (the drag ends and nothing moved) or a deletion (its "&Yes" answered and the mail kept).
// Counted from 1 over the client's life: the n-th move or deletion asked for, or every n-th one.
struct IgnoredChanges {
  std::set<int> moves;
  std::set<int> deletions;
  int everyNthMove = 0;
  int everyNthDeletion = 0;
};

// Switches that make the client misbehave the ways a real one does.
struct Faults {
  std::optional<Micros> signOffAt;          // signs off (line dropped) at this time
  std::optional<int> signOffAfterMails;     // signs off once this many mails have been sent
  std::optional<Micros> closeAt;            // the program ends by itself at this time
  std::set<std::string> undeliverable;      // screen names that cannot receive mail (any case)
  std::map<WindowKind, Micros> windowLate;  // extra time before a window opens
  std::set<WindowKind> windowNever;         // windows that never open
  std::set<int> menuNever;                  // toolbar icons whose drop-down menu never shows
  std::optional<SlowFill> slowFolderFill;   // "Incoming/Saved Mail" fills slowly
  IgnoredChanges ignoredChanges;            // moves and deletions in "Incoming/Saved Mail" ignored
};

// A day of the calendar.
struct Date {
  int year = 2000;
  int month = 8;
  int day = 9;
};

// The two idle prompts; 0 switches one off.
struct IdlePrompts {
  Micros onlineTimerEvery = 0;            // "America Online Timer" every so long while signed on
  Micros stayOnlineEvery = 0;             // the stay-online question every so long while signed on
  Micros stayOnlineGrace = Seconds(120);  // unanswered that long, the client signs off
};

// Check boxes of the three preference pages (index 0 = the first box). Only the ones the client
// acts on have names here; all others are kept as set.
struct MailPreferences {
  bool confirmSent = false;    // box 1: an "America Online" notice after each mail sent
  bool closeAfterSent = true;  // box 2: a compose window closes once its mail is sent
};

struct Options {
  std::uint32_t seed = 1;  // the client's chance: latency jitter, the alert's delay
  std::string screenName = "TorvinSrv";
  std::string installPath = "C:\\America Online 5.0";
  std::string windowsDirectory = "C:\\WINDOWS";
  bool alsoAolExe = false;            // the folder also holds "AOL.exe"
  std::string mailDate = "10/09/99";  // date column of new mails
  Date today;                         // the machine's date when the run begins (see AolClient::ShortDate)
  bool showBuddyList = true;          // "Buddy List Window" after signing on
  bool showMemberBenefits = false;    // "AOL Member Benefits" after signing on
  bool showLookAlikes = true;         // an instant message and the filing cabinet after signing on (LookAlikes.h)
  int roomTextMaxLines = 100;         // older lines drop from the top of the room text
  int flashmailCapacity = 32767;
  MailPreferences mailPreferences;
  Latencies latencies;
  Faults faults;
  IdlePrompts idle;
};

}  // namespace torvin::sim
