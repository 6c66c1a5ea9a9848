#pragma once

#include <string>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// The program's life and the session with the host.
//
// Started through WindowSystem::StartProgram with the path "<installPath>\WAOL.exe" (or
// "\AOL.exe" when present), which the simulated "Win.ini" names under [WAOL] AppPath; a start while
// the program runs does nothing. After the launch latency the frame shows with the "AOL Child"
// "Sign On" (after signing off: "Goodbye from America Online!"); its first "_AOL_Icon" and the
// three windows after it end at the sign-on button. Pressing it shows a top-level "_AOL_Modal"
// until the client is signed on; then come "Welcome, <screen name>!" (kept, minimised, when sent
// WM_CLOSE while signed on), and "Buddy List Window" and "AOL Member Benefits" when so set.
//
// Idle prompts when configured: the "AOL Child" "America Online Timer" ("_AOL_Static" text
// beginning "You have been online for ", "_AOL_Icon" closes it), and a top-level "_AOL_Modal"
// asking "Do you wish to continue to stay online?" (its first "_AOL_Icon" answers; unanswered, the
// client signs off).
class Session {
 public:
  explicit Session(AolClient& client);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Launch();
  void SignOn();  // at once
  void BeginSignOn();
  void SignOff(const std::string& why);
  void Quit();  // the program ends after the exit latency
  void Exit();  // at once
  // Counts a mail sent, for the fault that signs off after so many.
  void MailSent();

 private:
  void StartProgram(const std::string& path);
  void ShowSignOn(bool goodbye);
  void ShowWelcome();
  void ScheduleOnlineTimer(int session);
  void ScheduleStayOnline(int session);

  AolClient& client_;
  ClientCore& core_;
  std::uint32_t nextProcessId_ = 0x4A0;
  bool starting_ = false;
  bool quitting_ = false;
  bool signingOn_ = false;
  int session_ = 0;  // counts sign-ons, so that prompts of an old session stay away
  Micros signedOnAt_ = 0;
  Hwnd signOnWindow_ = 0;
  Hwnd signingModal_ = 0;
  Hwnd welcome_ = 0;
};

}  // namespace torvin::sim
