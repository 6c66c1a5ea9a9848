#include "core/aol/ClientSession.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kFinished = "AOL session";
}  // namespace

Outcome ClientSession::RunAutomaticAol() {
  WindowSystem& ws = ctx_.ws();
  PostClick(ws, windows_.ToolbarIcon(3));
  CloseWindow(ws, windows_.MdiChild("Status"));
  const Hwnd menu = windows_.WaitForPopupMenu();
  if (menu == 0) return Outcome::NotDone;
  std::vector<ClientWindows::MenuKey> keys(13, ClientWindows::MenuKey{vk::kDown});
  keys.push_back({vk::kEnter});
  windows_.PostMenuKeys(menu, keys);

  Hwnd modal = 0;
  Hwnd start = 0;
  if (!ctx_.WaitForWindow("Automatic AOL", ctx_.timeouts().windowOpen,
                          [&] { return modal = ws.FindWindow("_AOL_Modal", std::nullopt); })) {
    return Outcome::NotDone;
  }
  if (!ctx_.WaitForWindow("Automatic AOL Start Icon", ctx_.timeouts().windowOpen,
                          [&] { return start = aolwin::Child(ws, modal, "_AOL_Icon"); })) {
    return Outcome::NotDone;
  }

  const bool started = ctx_.Repeat(
      "Automatic AOL Status", ctx_.timeouts().windowOpen,
      [&] {
        if (windows_.MdiChild("Status") != 0) return true;
        PostClick(ws, start);
        ctx_.loop().Pause(1);
        return false;
      },
      [&] { return "start icon " + ctx_.Describe(start); });
  if (!started) return Outcome::NotDone;

  Hwnd status = 0;
  Hwnd view = 0;
  if (!ctx_.WaitForWindow("Automatic AOL Status", ctx_.timeouts().windowOpen, [&] {
        status = windows_.MdiChild("Status");
        return view = aolwin::Child(ws, status, "_AOL_View");
      })) {
    return Outcome::NotDone;
  }
  // A run cut off by a sign-off never finishes; waiting out the limit would only hold the refresh.
  std::string progress;
  bool signedOff = false;
  const bool finished = ctx_.Repeat(
      "Automatic AOL", ctx_.timeouts().automaticAol,
      [&] {
        ctx_.loop().PumpEvents();
        progress = GetText(ws, view);
        if (progress.find(kFinished) != std::string::npos) return true;
        return signedOff = !windows_.IsOnline();
      },
      [&] { return "status text \"" + progress + "\""; });
  if (!finished || signedOff) return Outcome::NotDone;
  windows_.ShrinkToDot(status);
  return Outcome::Done;
}

}  // namespace torvin
