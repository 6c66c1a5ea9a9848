#include "core/aol/ClientSession.h"

#include <algorithm>

#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr int kProfileBufferChars = 720;
}  // namespace

std::string ClientSession::GetAolPath() {
  return ctx_.ws().ProfileString("WAOL", "AppPath", ctx_.ws().WindowsDirectory() + "\\Win.ini", kProfileBufferChars);
}

void ClientSession::EnterPrivateRoom(const std::string& room) { windows_.GoKeyword("aol://2719:2-2-" + room); }

void ClientSession::RestartAol(const std::string& room) {
  Hwnd signOn = 0;
  {
    const ClientContext::RestartUnderway restart(ctx_);
    CloseClient();
    signOn = LaunchClient();
  }
  if (signOn == 0) return;
  if (!SignOn(signOn)) return;
  SettleAfterSignOn();
  OpenChatRoom(room);
}

void ClientSession::CloseClient() {
  ctx_.window().SetStatus("Status: Closing AOL...");
  CloseWindow(ctx_.ws(), windows_.Frame());
  ctx_.loop().Pause(2);
}

Hwnd ClientSession::LaunchClient() {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  ctx_.window().SetStatus("Status: Loading AOL...");
  const std::string path = GetAolPath();
  if (ws.FileExists(path + "\\WAOL.exe")) LaunchAol(ws, loop, path + "\\WAOL.exe");
  if (ws.FileExists(path + "\\AOL.exe")) LaunchAol(ws, loop, path + "\\AOL.exe");

  Hwnd signOn = 0;
  const bool shown = ctx_.Repeat(
      "Sign On Window", ctx_.timeouts().signOnWindow,
      [&] {
        loop.PumpEvents();
        const Hwnd plain = windows_.MdiChild("Sign On");
        const Hwnd goodbye = windows_.MdiChild("Goodbye from America Online!");
        signOn = goodbye != 0 ? goodbye : plain;
        return signOn != 0;
      },
      [&] { return "frame " + ctx_.Describe(windows_.Frame()); });
  if (!shown) return 0;
  loop.Pause(2);
  return signOn;
}

bool ClientSession::SignOn(Hwnd signOn) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  ctx_.window().SetStatus("Status: Signing On...");
  const Hwnd button = StepSiblings(ws, aolwin::Child(ws, signOn, "_AOL_Icon"), 3);
  ClickIcon(ws, button);
  loop.PumpEvents();

  // One pass: look for the modal the client shows while signing on, press the button again when
  // there is none. The inner search runs from the top level when the frame has no modal child.
  Hwnd modal = 0;
  const auto pass = [&] {
    loop.PumpEvents();
    const Hwnd outer = ws.FindChild(windows_.Frame(), 0, "_AOL_Modal", std::nullopt);
    modal = ws.FindChild(outer, 0, "_AOL_Modal", std::nullopt);
    if (modal == 0) ClickIcon(ws, button);
    loop.Pause(0.5);
  };
  const auto lastSeen = [&] {
    return "signing-on modal " + ctx_.Describe(modal) + ", sign-on window " + ctx_.Describe(signOn);
  };
  const Micros limit = ctx_.timeouts().signOn;
  const Micros signOnStart = loop.Now();
  if (!ctx_.Repeat(
          "Signing On", limit,
          [&] {
            pass();
            return modal != 0;
          },
          lastSeen))
    return false;
  const Micros left = std::max<Micros>(limit - (loop.Now() - signOnStart), 0);
  return ctx_.Repeat(
      "Signing On", left,
      [&] {
        pass();
        return windows_.IsOnline();
      },
      lastSeen);
}

void ClientSession::SettleAfterSignOn() {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  ctx_.window().SetStatus("Status: Closing Windows...");
  loop.Pause(5);
  for (const char* caption : {"Welcome, ", "Buddy List Window", "AOL Member Benefits"}) {
    const Hwnd mdi = windows_.Mdi();
    if (mdi != 0) CloseWindow(ws, FindChildByTitle(ws, mdi, caption));
  }

  ctx_.window().SetStatus("Status: Loading Flashmail...");
  windows_.OpenFlashmailWindow();
  loop.Pause(3);
  if (const Hwnd mdi = windows_.Mdi(); mdi != 0) MinimizeWindow(ws, FindChildByTitle(ws, mdi, "Incoming/Saved Mail"));

  ctx_.window().SetStatus("Status: Turning IMz OFF...");
  ImsOff();
  loop.PumpEvents();
  loop.Pause(2);

  ctx_.window().SetStatus("Status: Setting Preferences...");
  SetAolPreferences();
  loop.PumpEvents();
  loop.PumpEvents();
  mailbox_.ShrinkMailWindows();
  loop.Pause(1);
}

void ClientSession::OpenChatRoom(const std::string& room) {
  ctx_.window().SetStatus("Status: Opening Chatroom...");
  ctx_.Repeat(
      "Chat Room", ctx_.timeouts().enterRoom,
      [&] {
        ctx_.loop().PumpEvents();
        EnterPrivateRoom(room);
        ctx_.loop().Pause(0.6);
        if (const Hwnd alert = ctx_.ws().FindWindow("#32770", "America Online"); alert != 0) {
          ctx_.ws().SendMessage(alert, msg::kClose, 0, 0);
        }
        return windows_.FindChatRoom() != 0;
      },
      [&] { return "no chat room; signed on: " + std::string(windows_.IsOnline() ? "yes" : "no"); });
}

}  // namespace torvin
