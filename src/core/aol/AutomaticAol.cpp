#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kFinished = "AOL session";
}  // namespace

Outcome Automation::RunAutomaticAol() {
  PostClick(ws_, ToolbarIcon(3));
  CloseWindow(ws_, MdiChild("Status"));
  const Hwnd menu = WaitForPopupMenu();
  if (menu == 0) return Outcome::NotDone;
  std::vector<MenuKey> keys(13, MenuKey{vk::kDown});
  keys.push_back({vk::kEnter});
  PostMenuKeys(menu, keys);

  Hwnd modal = 0;
  Hwnd start = 0;
  if (!WaitForWindow("Automatic AOL", timeouts_.windowOpen, [&] { return modal = ws_.FindWindow("_AOL_Modal", std::nullopt); })) {
    return Outcome::NotDone;
  }
  if (!WaitForWindow("Automatic AOL Start Icon", timeouts_.windowOpen, [&] { return start = Child(modal, "_AOL_Icon"); })) {
    return Outcome::NotDone;
  }

  const bool started = Repeat(
      "Automatic AOL Status", timeouts_.windowOpen,
      [&] {
        if (MdiChild("Status") != 0) return true;
        PostClick(ws_, start);
        loop_.Pause(1);
        return false;
      },
      [&] { return "start icon " + Describe(start); });
  if (!started) return Outcome::NotDone;

  Hwnd status = 0;
  Hwnd view = 0;
  if (!WaitForWindow("Automatic AOL Status", timeouts_.windowOpen, [&] {
        status = MdiChild("Status");
        return view = Child(status, "_AOL_View");
      })) {
    return Outcome::NotDone;
  }
  // A run cut off by a sign-off never finishes; waiting out the limit would only hold the refresh.
  std::string progress;
  bool signedOff = false;
  const bool finished = Repeat(
      "Automatic AOL", timeouts_.automaticAol,
      [&] {
        loop_.PumpEvents();
        progress = GetText(ws_, view);
        if (progress.find(kFinished) != std::string::npos) return true;
        return signedOff = !IsOnline();
      },
      [&] { return "status text \"" + progress + "\""; });
  if (!finished || signedOff) return Outcome::NotDone;
  ShrinkToDot(status);
  return Outcome::Done;
}

}  // namespace torvin
