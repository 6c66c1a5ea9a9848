#include "core/aol/ClientSession.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kImWindow = "Send Instant Message";
constexpr const char* kImsSwitchBody = "=)";
}  // namespace

void ClientSession::SendInstantMessage(const std::string& recipient, const std::string& message) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  windows_.GoKeyword("aol://9293:" + recipient);

  Hwnd window = 0;
  Hwnd text = 0;
  Hwnd send = 0;
  const bool ready = ctx_.Repeat(
      "Send Instant Message", ctx_.timeouts().instantMessage,
      [&] {
        loop.PumpEvents();
        window = windows_.MdiChild(kImWindow);
        text = aolwin::Child(ws, window, "RICHCNTL");
        send = window == 0 ? 0 : NthChild(ws, window, "_AOL_Icon", 9);
        return window != 0 && text != 0 && send != 0;
      },
      [&] { return ctx_.Describe(window); });
  if (!ready) return;
  ws.SendTextMessage(text, msg::kSetText, 0, message);
  // Once sent, the switch takes effect whatever comes next: a stop waits for the client's answer,
  // so that a switch made after this one (Exit's) is the one that holds.
  EventLoop::Settling settling(loop);
  settling.Begin();
  ClickIcon(ws, send);

  Hwnd dialog = 0;
  bool closed = false;
  const bool answered = ctx_.Repeat(
      "Instant Message Answer", ctx_.timeouts().instantMessage,
      [&] {
        loop.PumpEvents();
        dialog = ws.FindWindow("#32770", "America Online");
        closed = dialog == 0 && windows_.MdiChild(kImWindow) == 0;
        return dialog != 0 || closed;
      },
      [&] { return "the instant-message window still open " + ctx_.Describe(window) + " and no dialog"; });
  if (!answered || closed) return;
  PostKey(ws, aolwin::Child(ws, dialog, "Button"), vk::kSpace);
  CloseWindow(ws, window);
  settling.End();
}

// Only a signed-on client has instant messages to switch: without one no instant-message window
// would ever open, and the switch is skipped at once instead of waiting for it (the filing cabinet
// works offline, and so do the tools that switch messages around their work on it).
void ClientSession::ImsOff() {
  if (windows_.IsOnline()) SendInstantMessage("$IM_OFF", kImsSwitchBody);
}
void ClientSession::ImsOn() {
  if (windows_.IsOnline()) SendInstantMessage("$IM_ON", kImsSwitchBody);
}

}  // namespace torvin
