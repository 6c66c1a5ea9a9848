#include <algorithm>

#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr const char* kRestartComplete = "Torvin' Server \u00B7 [Restart Complete]";
constexpr int kProfileBufferChars = 720;
}  // namespace

std::string Automation::GetAolPath() {
  return ws_.ProfileString("WAOL", "AppPath", ws_.WindowsDirectory() + "\\Win.ini", kProfileBufferChars);
}

void Automation::EnterPrivateRoom(const std::string& room) { GoKeyword("aol://2719:2-2-" + room); }

void Automation::RestartAol(const std::string& room) {
  restarting_ = true;
  CloseClient();
  const Hwnd signOn = LaunchClient();
  restarting_ = false;
  if (signOn == 0) return;
  if (!SignOn(signOn)) return;
  SettleAfterSignOn();
  OpenChatRoom(room);
}

void Automation::CloseClient() {
  window_.SetStatus("Status: Closing AOL...");
  if (IsOnline()) window_.Chat().Append(kRestartComplete);
  CloseWindow(ws_, Frame());
  loop_.Pause(2);
}

Hwnd Automation::LaunchClient() {
  window_.SetStatus("Status: Loading AOL...");
  const std::string path = GetAolPath();
  if (ws_.FileExists(path + "\\WAOL.exe")) LaunchAol(ws_, loop_, path + "\\WAOL.exe");
  if (ws_.FileExists(path + "\\AOL.exe")) LaunchAol(ws_, loop_, path + "\\AOL.exe");

  Hwnd signOn = 0;
  const bool shown = Repeat(
      "Sign On Window", timeouts_.signOnWindow,
      [&] {
        loop_.PumpEvents();
        const Hwnd plain = MdiChild("Sign On");
        const Hwnd goodbye = MdiChild("Goodbye from America Online!");
        signOn = goodbye != 0 ? goodbye : plain;
        return signOn != 0;
      },
      [&] { return "frame " + Describe(Frame()); });
  if (!shown) return 0;
  loop_.Pause(2);
  return signOn;
}

bool Automation::SignOn(Hwnd signOn) {
  window_.SetStatus("Status: Signing On...");
  const Hwnd button = StepSiblings(ws_, Child(signOn, "_AOL_Icon"), 3);
  ClickIcon(ws_, button);
  loop_.PumpEvents();

  // One pass: look for the modal the client shows while signing on, press the button again when
  // there is none. The inner search runs from the top level when the frame has no modal child.
  Hwnd modal = 0;
  const auto pass = [&] {
    loop_.PumpEvents();
    const Hwnd outer = ws_.FindChild(Frame(), 0, "_AOL_Modal", std::nullopt);
    modal = ws_.FindChild(outer, 0, "_AOL_Modal", std::nullopt);
    if (modal == 0) ClickIcon(ws_, button);
    loop_.Pause(0.5);
  };
  const auto lastSeen = [&] { return "signing-on modal " + Describe(modal) + ", sign-on window " + Describe(signOn); };
  const Micros signOnStart = loop_.Now();
  if (!Repeat("Signing On", timeouts_.signOn, [&] { pass(); return modal != 0; }, lastSeen)) return false;
  const Micros left = std::max<Micros>(timeouts_.signOn - (loop_.Now() - signOnStart), 0);
  return Repeat("Signing On", left, [&] { pass(); return IsOnline(); }, lastSeen);
}

void Automation::SettleAfterSignOn() {
  window_.SetStatus("Status: Closing Windows...");
  loop_.Pause(5);
  for (const char* caption : {"Welcome, ", "Buddy List Window", "AOL Member Benefits"}) {
    const Hwnd mdi = Mdi();
    if (mdi != 0) CloseWindow(ws_, FindChildByTitle(ws_, mdi, caption));
  }

  window_.SetStatus("Status: Loading Flashmail...");
  OpenFlashmailWindow();
  loop_.Pause(3);
  if (const Hwnd mdi = Mdi(); mdi != 0) MinimizeWindow(ws_, FindChildByTitle(ws_, mdi, "Incoming/Saved Mail"));

  window_.SetStatus("Status: Turning IMz OFF...");
  ImsOff();
  loop_.PumpEvents();
  loop_.Pause(2);

  window_.SetStatus("Status: Setting Preferences...");
  SetAolPreferences();
  loop_.PumpEvents();
  loop_.PumpEvents();
  ShrinkMailWindows();
  loop_.Pause(1);
}

void Automation::OpenChatRoom(const std::string& room) {
  window_.SetStatus("Status: Opening Chatroom...");
  Repeat(
      "Chat Room", timeouts_.enterRoom,
      [&] {
        loop_.PumpEvents();
        EnterPrivateRoom(room);
        loop_.Pause(0.6);
        if (const Hwnd alert = ws_.FindWindow("#32770", "America Online"); alert != 0) {
          ws_.SendMessage(alert, msg::kClose, 0, 0);
        }
        return FindChatRoom() != 0;
      },
      [&] { return "no chat room; signed on: " + std::string(IsOnline() ? "yes" : "no"); });
}

}  // namespace torvin
