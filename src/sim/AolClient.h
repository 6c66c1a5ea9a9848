#pragma once

// The simulated AOL 5.0 client: a second program that lives on a WindowTree, behind the same
// WindowSystem the server drives, and acts through its own world on the event loop, like another
// process: posted messages are handled later and in order, windows open after realistic latencies
// (Options::latencies), and faults can be switched on (Options::faults).
//
// Setting one up:
//
//   WindowTree tree(loop);
//   Options options;                       // screen name, paths, latencies, faults, idle prompts
//   options.screenName = "TorvinSrv";
//   AolClient client(tree, loop, options);
//   client.Start("vyre");                  // launched, signed on and in the room, at once
//   client.AddFlashmails({"Alpha", "Beta", "Gamma"});
//   client.SetUndeliverable("GoneGuy");
//   client.Join("bob");
//   client.At(Seconds(5), [&] { client.Say("bob", "/srv send 1"); });
//
// The setup calls (Launch, SignOn, EnterRoom, SignOff, Exit, Join, Leave, Say, Add*) act at once;
// everything the program asks through its windows takes the client's own time. What happened is
// in log(), whose listeners hear each event as it is added.
//
// The windows, their classes, captions, child order and icon positions are those the automation
// relies on; see the parts' headers (Frame, ChatRoom, MailWindows, Compose, Mailboxes,
// AutomaticAol, Preferences, Session, Keywords).

#include <memory>
#include <string>
#include <vector>

#include "sim/AutomaticAol.h"
#include "sim/ChatRoom.h"
#include "sim/ClientCore.h"
#include "sim/Compose.h"
#include "sim/Frame.h"
#include "sim/Keywords.h"
#include "sim/MailWindows.h"
#include "sim/Mailboxes.h"
#include "sim/PopupMenu.h"
#include "sim/Preferences.h"
#include "sim/Session.h"
#include "wintree/TreeHost.h"

namespace torvin::sim {

class AolClient {
 public:
  AolClient(WindowTree& tree, EventLoop& loop, Options options = {});
  // On another host: real windows of a Windows program.
  AolClient(WindowHost& host, EventLoop& loop, Options options = {});
  AolClient(const AolClient&) = delete;
  AolClient& operator=(const AolClient&) = delete;

  // --- Setup, acting at once ---
  void Launch();                            // the program runs, showing "Sign On"
  void SignOn();                            // launched if needed, then signed on
  void EnterRoom(const std::string& room);  // signed on if needed, then in the room
  void Start(const std::string& room) { EnterRoom(room); }
  void SignOff();
  void Exit();

  // Mail in "Incoming/Saved Mail", appended at the bottom (the oldest end). False when the folder
  // is full.
  bool AddFlashmail(const std::string& from, const std::string& subject, const std::string& body = "");
  bool AddFlashmail(Mail mail);
  // Many subjects at once, from "FlashSender", bodies naming the subject.
  void AddFlashmails(const std::vector<std::string>& subjects);
  void AddMailWaiting(Mail mail);
  void AddSentMail(Mail mail);
  // A mail the client files at the top of "Incoming/Saved Mail", where it files every mail it
  // fetches (a new mail arriving, a report the operator mailed to himself). False when the folder
  // is full.
  bool FileFlashmail(Mail mail);
  // The operator deletes the mail at `index` (0 the top) of "Incoming/Saved Mail" by hand; false
  // when there is none.
  bool DeleteFlashmail(std::size_t index);
  // The operator closes the "Incoming/Saved Mail" window; nothing when it is not open.
  void CloseFlashmailWindow() { mailWindows_.CloseFlashmail(); }
  void SetUndeliverable(const std::string& name);

  // The room's other members. Say makes a name not in the room join first.
  void Join(const std::string& name);
  void Leave(const std::string& name);
  void Say(const std::string& name, const std::string& text);

  // The client stops handling its messages for `length` from now (ClientCore::Silence).
  void Silence(Micros length) { core_.Silence(length); }

  // Runs `action` at virtual time `when` on the client's world.
  void At(Micros when, std::function<void()> action) { core_.At(when, std::move(action)); }

  // --- State ---
  const std::string& screenName() const { return core_.options.screenName; }
  bool running() const { return core_.running(); }
  bool signedOn() const { return core_.signedOn; }
  const std::string& roomName() const { return room_.name(); }
  bool inRoom() const { return room_.open(); }
  const std::vector<std::string>& members() const { return room_.members(); }
  const std::vector<Mail>& flashmail() const { return core_.folders.flashmail; }
  const std::vector<Mail>& onlineNewMail() const { return core_.folders.onlineNew; }
  const std::vector<Mail>& sentMail() const { return core_.folders.sent; }
  const std::vector<Mail>& mailWaiting() const { return core_.folders.waiting; }
  bool imsOff() const { return keywords_.imsOff(); }
  // The machine's date in its short form, M/D/YYYY without leading zeros (8/9/2000): the day of
  // Options::today, one day later for every midnight the clock has passed since the run began.
  std::string ShortDate() const;
  // The machine's local date and time in ISO 8601, "2000-08-09T14:03:07", on the same calendar.
  std::string LocalDateTime() const;
  int mailsSent() const { return core_.mailsSent; }
  const std::vector<bool>& preferenceChecks(PreferencePage page) const { return preferences_.Checks(page); }
  ClientLog& log() { return core_.log; }
  Options& options() { return core_.options; }

  // --- The client's parts, used by one another ---
  ClientCore& core() { return core_; }
  PopupMenus& menus() { return menus_; }
  Frame& frame() { return frame_; }
  Session& session() { return session_; }
  Keywords& keywords() { return keywords_; }
  ChatRoom& room() { return room_; }
  MailWindows& mailWindows() { return mailWindows_; }
  Compose& compose() { return compose_; }
  Mailboxes& mailboxes() { return mailboxes_; }
  AutomaticAol& automaticAol() { return automaticAol_; }
  Preferences& preferences() { return preferences_; }

 private:
  AolClient(std::unique_ptr<TreeHost> treeHost, WindowHost* host, EventLoop& loop, Options options);

  std::unique_ptr<TreeHost> treeHost_;  // when the client lives in a window tree
  ClientCore core_;
  PopupMenus menus_;
  Frame frame_;
  Session session_;
  Keywords keywords_;
  ChatRoom room_;
  MailWindows mailWindows_;
  Compose compose_;
  Mailboxes mailboxes_;
  AutomaticAol automaticAol_;
  Preferences preferences_;
};

}  // namespace torvin::sim
