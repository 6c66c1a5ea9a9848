#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/aol/ClientContext.h"
#include "core/aol/ClientWindows.h"
#include "core/aol/Mailbox.h"
#include "core/aol/Outcome.h"

namespace torvin {

// The client's session: restarting it (closing, launching, signing on, settling and entering the
// room again), its preferences, instant messages switched on and off or sent, a private room
// entered, and Automatic AOL runs.
class ClientSession {
 public:
  ClientSession(ClientContext& context, ClientWindows& windows, Mailbox& mailbox)
      : ctx_(context), windows_(windows), mailbox_(mailbox) {}

  void RestartAol(const std::string& room);
  std::string GetAolPath();
  void SetAolPreferences();
  // Skipped at once while the client is not signed on.
  void ImsOff();
  void ImsOn();
  void SendInstantMessage(const std::string& recipient, const std::string& message);
  void EnterPrivateRoom(const std::string& room);
  // Done once the client's Automatic AOL run has finished; NotDone when it never started, the
  // client signed off or the run did not finish in time.
  Outcome RunAutomaticAol();

 private:
  // The preferences window once it shows its four page labels; 0 on timeout.
  Hwnd WaitForPreferences();
  // One page of the preferences: opens it by its icon, sets its check boxes, presses OK.
  struct CheckSetting {
    int box;
    bool set;
  };
  bool SetPreferencesPage(Hwnd preferences, int icon, std::string_view caption, const std::vector<CheckSetting>& boxes);

  // The steps of RestartAol. Closes the client.
  void CloseClient();
  // Starts the client; its sign-on window once shown, 0 when it did not show in time.
  Hwnd LaunchClient();
  // Presses Sign On until the client is signed on; false when it did not sign on in time.
  bool SignOn(Hwnd signOn);
  // Closes the windows the client opens after signing on, opens the flashmail, switches instant
  // messages off, sets the preferences and shrinks the mail windows.
  void SettleAfterSignOn();
  // Enters the private room `room`, answering the client's alerts, until its window is open.
  void OpenChatRoom(const std::string& room);

  ClientContext& ctx_;
  ClientWindows& windows_;
  Mailbox& mailbox_;
};

}  // namespace torvin
