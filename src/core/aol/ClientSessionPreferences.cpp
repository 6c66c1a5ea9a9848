#include "core/aol/ClientSession.h"
#include "core/aol/WindowMap.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

Hwnd ClientSession::WaitForPreferences() {
  Hwnd window = 0;
  const bool shown = ctx_.Repeat(
      "Preferences", ctx_.timeouts().windowOpen,
      [&] {
        ctx_.loop().PumpEvents();
        window = windows_.MdiChild("Preferences");
        for (const char* label : {"General", "Mail", "Font", "Marketing"}) {
          if (aolwin::Child(ctx_.ws(), window, "_AOL_Static", label) == 0) return false;
        }
        return window != 0;
      },
      [&] { return ctx_.Describe(window); });
  return shown ? window : 0;
}

bool ClientSession::SetPreferencesPage(Hwnd preferences, int icon, std::string_view caption,
                                       const std::vector<CheckSetting>& boxes) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  const Hwnd pageIcon = NthChild(ws, preferences, "_AOL_Icon", icon);
  Hwnd page = 0;
  const bool opened = ctx_.Repeat(
      caption, ctx_.timeouts().windowOpen,
      [&] {
        loop.PumpEvents();
        ClickIcon(ws, pageIcon);
        page = ws.FindWindow("_AOL_Modal", caption);
        loop.Pause(0.4);
        return page != 0;
      },
      [&] { return "page icon " + ctx_.Describe(pageIcon); });
  if (!opened) return false;
  loop.Pause(0.8);
  for (const CheckSetting& setting : boxes) {
    ws.SendMessage(NthChild(ws, page, "_AOL_Checkbox", setting.box), msg::kSetCheck,
                   setting.set ? kCheckSet : kCheckClear, 0);
  }
  ClickIcon(ws, aolwin::Child(ws, page, "_AOL_icon"));
  loop.PumpEvents();
  return true;
}

void ClientSession::SetAolPreferences() {
  if (!windows_.ToolbarDropDown(6, true, {{vk::kDown}, {vk::kDown}, {vk::kEnter}})) return;
  Hwnd preferences = WaitForPreferences();
  if (preferences == 0) return;

  if (!SetPreferencesPage(preferences, 3, "Mail Preferences", {{1, false}, {2, true}, {3, false}, {6, false}})) return;
  if ((preferences = WaitForPreferences()) == 0) return;
  if (!SetPreferencesPage(preferences, 1, "General Preferences", {{3, true}})) return;
  if ((preferences = WaitForPreferences()) == 0) return;
  if (!SetPreferencesPage(preferences, 10, "Personal Filing Cabinet Preferences", {{1, false}, {2, false}})) return;
  CloseWindow(ctx_.ws(), preferences);
}

}  // namespace torvin
