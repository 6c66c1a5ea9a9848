/*
 * Drives the simulated program from start to exit and, within that, each signed-on session.
 * StartProgram leads to Launch, which builds the frame and the sign-on window; its button runs
 * BeginSignOn, then SignOn after a delay. SignOff returns to a sign-on window with the goodbye
 * caption, and Exit signs off first and then clears everything. Delayed steps are not cancelled:
 * each checks running, signedOn or the session number when it fires.
 */
#include "sim/Session.h"

#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "sim/AolClient.h"
#include "sim/LookAlikes.h"

namespace torvin::sim {

namespace {
constexpr const char* kSignOnCaption = "Sign On";
constexpr const char* kGoodbyeCaption = "Goodbye from America Online!";
constexpr const char* kStayOnlineQuestion = "Do you wish to continue to stay online?";

// Whole minutes only, the rest is cut off: 61 minutes gives "1 hour and 1 minute.", 125 minutes
// gives "2 hours and 5 minutes."
std::string OnlineFor(Micros span) {
  const long minutes = static_cast<long>(span / (60 * kMicrosPerSecond));
  const long hours = minutes / 60;
  return "You have been online for " + std::to_string(hours) + (hours == 1 ? " hour and " : " hours and ") +
         std::to_string(minutes % 60) + (minutes % 60 == 1 ? " minute." : " minutes.");
}
}  // namespace

// Prepares what another program looks for before the client runs (the profile entry and the
// program files), then hooks program starts and schedules the configured faults. Nothing is
// launched here.
Session::Session(AolClient& client) : client_(client), core_(client.core()) {
  const Options& options = core_.options;
  core_.tree.SetWindowsDirectory(options.windowsDirectory);
  core_.tree.SetProfileString(options.windowsDirectory + "\\Win.ini", "WAOL", "AppPath", options.installPath);
  core_.tree.AddFile(options.installPath + "\\WAOL.exe");
  if (options.alsoAolExe) core_.tree.AddFile(options.installPath + "\\AOL.exe");
  core_.tree.onStartProgram = [this](const std::string& path) { StartProgram(path); };
  if (options.faults.signOffAt) core_.At(*options.faults.signOffAt, [this] { SignOff("line dropped"); });
  if (options.faults.closeAt) {
    core_.At(*options.faults.closeAt, [this] {
      if (core_.running()) core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "closed by itself", {}, {}});
      Exit();
    });
  }
}

// The callback holds this object's address, so it must not stay behind in the window system.
Session::~Session() { core_.tree.onStartProgram = nullptr; }

void Session::StartProgram(const std::string& path) {
  const std::string& folder = core_.options.installPath;
  if (!EqualsNoCase(path, folder + "\\WAOL.exe") && !EqualsNoCase(path, folder + "\\AOL.exe")) return;
  // starting_ covers the time between a start and its Launch, when running() does not yet tell of
  // it; without it two quick starts would schedule two launches.
  if (core_.running() || starting_) return;
  starting_ = true;
  core_.At(core_.Now() + core_.options.latencies.launch, [this] { Launch(); });
}

void Session::Launch() {
  starting_ = false;
  if (core_.running()) return;
  // Each launch gets a new id, 4 above the last: 0x4A0, then 0x4A4. A restarted client can thus be
  // told from the one before.
  core_.processId = nextProcessId_;
  nextProcessId_ += 4;
  quitting_ = false;
  signingOn_ = false;
  core_.signedOn = false;
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "started", {}, {}});
  client_.frame().Build();
  const Faults& faults = core_.options.faults;
  // Without a fault set for this window it opens in the same step as the frame; only a window
  // meant to be late or missing goes through OpenLater.
  if (!faults.windowNever.count(WindowKind::SignOn) && !faults.windowLate.count(WindowKind::SignOn)) {
    ShowSignOn(false);
    return;
  }
  core_.OpenLater(WindowKind::SignOn, 0, [this] {
    // SignOn can be called directly in the meantime, and a sign-on window must not appear in a
    // session already under way.
    if (!core_.signedOn) ShowSignOn(false);
  });
}

void Session::ShowSignOn(bool goodbye) {
  // The window of an earlier call is replaced, so one sign-on window at most is tracked in
  // signOnWindow_.
  core_.Close(signOnWindow_);
  signOnWindow_ = core_.Open(core_.mdi, "AOL Child", goodbye ? kGoodbyeCaption : kSignOnCaption);
  core_.Control(signOnWindow_, "_AOL_Combobox", core_.options.screenName);
  core_.Control(signOnWindow_, "_AOL_Edit");
  core_.Button(signOnWindow_, "_AOL_Icon", "Setup", [] {});
  core_.Control(signOnWindow_, "_AOL_Static", "Select Screen Name:");
  core_.Control(signOnWindow_, "_AOL_Static", "Enter Password:");
  core_.Button(signOnWindow_, "_AOL_Icon", "Sign On", [this] { BeginSignOn(); });
  core_.Button(signOnWindow_, "_AOL_Icon", "Help", [] {});
}

void Session::BeginSignOn() {
  // signingOn_ makes further presses of the button do nothing until SignOn, Launch or Exit clears
  // it.
  if (!core_.running() || core_.signedOn || signingOn_) return;
  signingOn_ = true;
  signingModal_ = core_.Open(0, "_AOL_Modal", "Sign On", [](const Message& message) {
    return message.msg == msg::kClose;  // signing on cannot be closed
  });
  core_.Control(signingModal_, "_AOL_Static", "Step 1: Connecting...");
  core_.Button(signingModal_, "_AOL_Icon", "Cancel", [] {});
  core_.After(core_.options.latencies.signOn, [this] { SignOn(); });
}

void Session::SignOn() {
  // A direct call may come before the program was started; it is then launched here without the
  // launch latency.
  if (!core_.running()) Launch();
  if (core_.signedOn) return;
  signingOn_ = false;
  core_.Close(signingModal_);
  core_.Close(signOnWindow_);
  core_.signedOn = true;
  signedOnAt_ = core_.Now();
  // Raised before the prompts are scheduled, so they carry the new number and those of the last
  // session no longer match.
  ++session_;
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "signed on as " + core_.options.screenName, {}, {}});
  ShowWelcome();
  if (core_.options.showBuddyList) {
    const Hwnd buddies = core_.Open(core_.mdi, "AOL Child", "Buddy List Window");
    core_.Control(buddies, "_AOL_Listbox");
    core_.Button(buddies, "_AOL_Icon", "Setup", [] {});
  }
  if (core_.options.showMemberBenefits) core_.Open(core_.mdi, "AOL Child", "AOL Member Benefits");
  OpenLookAlikes(core_);
  ScheduleOnlineTimer(session_);
  ScheduleStayOnline(session_);
}

void Session::ShowWelcome() {
  welcome_ =
      core_.Open(core_.mdi, "AOL Child", "Welcome, " + core_.options.screenName + "!", [this](const Message& message) {
        if (message.msg != msg::kClose || !core_.signedOn) return false;
        // The welcome window stays while signed on; closing it only puts it away.
        core_.tree.SetMinimized(welcome_, true);
        return true;
      });
}

void Session::SignOff(const std::string& why) {
  if (!core_.running() || !core_.signedOn) return;
  // Cleared before any window goes: a nested call to SignOff returns at the check above, and the
  // welcome window no longer turns WM_CLOSE into minimising.
  core_.signedOn = false;
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "signed off: " + why, {}, {}});
  client_.room().CloseWindow();
  client_.keywords().SignedOff();
  client_.mailboxes().SignedOff();
  client_.automaticAol().SignedOff();
  for (const char* caption : {"Buddy List Window", "AOL Member Benefits", "America Online Timer"}) {
    core_.Close(core_.MdiChild(caption));
  }
  CloseLookAlikes(core_);
  // Takes every top-level modal of the client, whatever opened it: the sign-on progress, an
  // unanswered stay-online question or an open preferences page.
  for (Hwnd top : core_.tree.ChildrenOf(0)) {
    if (core_.tree.ClassOf(top) == "_AOL_Modal") core_.Close(top);
  }
  core_.Close(welcome_);
  ShowSignOn(true);
}

void Session::Quit() {
  if (!core_.running() || quitting_) return;
  // Stays set until the next Launch, so repeated requests to quit schedule a single Exit.
  quitting_ = true;
  core_.After(core_.options.latencies.exit, [this] { Exit(); });
}

void Session::Exit() {
  if (!core_.running()) return;
  // Must come before CloseAll and before the handles are zeroed, since it still works on the open
  // windows. The goodbye window it shows is closed again with the rest.
  SignOff("program closed");
  client_.menus().CloseOpen();
  core_.CloseAll();
  core_.frame = core_.mdi = core_.toolbar = 0;
  signOnWindow_ = signingModal_ = welcome_ = 0;
  signingOn_ = false;
  core_.processId = 0;
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "exited", {}, {}});
}

void Session::MailSent() {
  ++core_.mailsSent;
  const auto& limit = core_.options.faults.signOffAfterMails;
  // Equality makes this fire once: with a limit of 3 the third mail signs off, and a fourth in a
  // later session does not.
  if (limit && core_.mailsSent == *limit) SignOff("after " + std::to_string(*limit) + " mails");
}

void Session::ScheduleOnlineTimer(int session) {
  const Micros every = core_.options.idle.onlineTimerEvery;
  if (every <= 0) return;
  core_.After(every, [this, session] {
    if (session != session_ || !core_.signedOn) return;
    // A timer window still open is left as it is, with its old text, instead of a second one being
    // stacked on it.
    if (!core_.MdiChild("America Online Timer")) {
      const Hwnd timer = core_.Open(core_.mdi, "AOL Child", "America Online Timer");
      core_.Control(timer, "_AOL_Static", OnlineFor(core_.Now() - signedOnAt_));
      core_.Button(timer, "_AOL_Icon", "OK", [this, timer] { core_.After(0, [this, timer] { core_.Close(timer); }); });
    }
    // The next round is set up whether or not a window was opened, and with the same session
    // number, so the chain ends by itself after a sign-off.
    ScheduleOnlineTimer(session);
  });
}

void Session::ScheduleStayOnline(int session) {
  const Micros every = core_.options.idle.stayOnlineEvery;
  if (every <= 0) return;
  core_.After(every, [this, session] {
    if (session != session_ || !core_.signedOn) return;
    const Hwnd modal = core_.Open(0, "_AOL_Modal", "America Online");
    core_.Control(modal, "_AOL_Static", kStayOnlineQuestion);
    core_.Button(modal, "_AOL_Icon", "Stay Online",
                 [this, modal] { core_.After(0, [this, modal] { core_.Close(modal); }); });
    core_.Button(modal, "_AOL_Icon", "Sign Off", [this] { core_.After(0, [this] { SignOff("chose to sign off"); }); });
    // Any answer closes the modal, so its still existing when the grace time ends means nobody
    // answered. The session number guards against a question left from an earlier sign-on.
    core_.After(core_.options.idle.stayOnlineGrace, [this, session, modal] {
      if (session == session_ && core_.Exists(modal)) SignOff("idle, stay-online question unanswered");
    });
    ScheduleStayOnline(session);
  });
}

}  // namespace torvin::sim
