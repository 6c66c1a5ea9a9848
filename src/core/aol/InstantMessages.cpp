#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kImWindow = "Send Instant Message";
constexpr const char* kImsSwitchBody = "=)";
}  // namespace

void Automation::SendInstantMessage(const std::string& recipient, const std::string& message) {
  GoKeyword("aol://9293:" + recipient);

  Hwnd window = 0;
  Hwnd text = 0;
  Hwnd send = 0;
  const bool ready = Repeat(
      "Send Instant Message", timeouts_.instantMessage,
      [&] {
        loop_.PumpEvents();
        window = MdiChild(kImWindow);
        text = Child(window, "RICHCNTL");
        send = window == 0 ? 0 : NthChild(ws_, window, "_AOL_Icon", 9);
        return window != 0 && text != 0 && send != 0;
      },
      [&] { return Describe(window); });
  if (!ready) return;
  ws_.SendTextMessage(text, msg::kSetText, 0, message);
  // Once sent, the switch takes effect whatever comes next: a stop waits for the client's answer,
  // so that a switch made after this one (Exit's) is the one that holds.
  EventLoop::Settling settling(loop_);
  settling.Begin();
  ClickIcon(ws_, send);

  Hwnd dialog = 0;
  bool closed = false;
  const bool answered = Repeat(
      "Instant Message Answer", timeouts_.instantMessage,
      [&] {
        loop_.PumpEvents();
        dialog = ws_.FindWindow("#32770", "America Online");
        closed = dialog == 0 && MdiChild(kImWindow) == 0;
        return dialog != 0 || closed;
      },
      [&] { return "the instant-message window still open " + Describe(window) + " and no dialog"; });
  if (!answered || closed) return;
  PostKey(ws_, ws_.FindChild(dialog, 0, "Button", std::nullopt), vk::kSpace);
  CloseWindow(ws_, window);
  settling.End();
}

// Only a signed-on client has instant messages to switch: without one no instant-message window
// would ever open, and the switch is skipped at once instead of waiting for it (the filing cabinet
// works offline, and so do the tools that switch messages around their work on it).
void Automation::ImsOff() {
  if (IsOnline()) SendInstantMessage("$IM_OFF", kImsSwitchBody);
}
void Automation::ImsOn() {
  if (IsOnline()) SendInstantMessage("$IM_ON", kImsSwitchBody);
}

}  // namespace torvin
