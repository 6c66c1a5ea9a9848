#include "aol/Automation.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

Hwnd Automation::WaitForPreferences() {
  Hwnd window = 0;
  const bool shown = Repeat(
      "Preferences", timeouts_.windowOpen,
      [&] {
        loop_.PumpEvents();
        window = MdiChild("Preferences");
        for (const char* label : {"General", "Mail", "Font", "Marketing"}) {
          if (Child(window, "_AOL_Static", label) == 0) return false;
        }
        return window != 0;
      },
      [&] { return Describe(window); });
  return shown ? window : 0;
}

bool Automation::SetPreferencesPage(Hwnd preferences, int icon, std::string_view caption,
                                    const std::vector<CheckSetting>& boxes) {
  const Hwnd pageIcon = NthChild(ws_, preferences, "_AOL_Icon", icon);
  Hwnd page = 0;
  const bool opened = Repeat(
      caption, timeouts_.windowOpen,
      [&] {
        loop_.PumpEvents();
        ClickIcon(ws_, pageIcon);
        page = ws_.FindWindow("_AOL_Modal", caption);
        loop_.Pause(0.4);
        return page != 0;
      },
      [&] { return "page icon " + Describe(pageIcon); });
  if (!opened) return false;
  loop_.Pause(0.8);
  for (const CheckSetting& setting : boxes) {
    ws_.SendMessage(NthChild(ws_, page, "_AOL_Checkbox", setting.box), msg::kSetCheck,
                    setting.set ? kCheckSet : kCheckClear, 0);
  }
  ClickIcon(ws_, Child(page, "_AOL_icon"));
  loop_.PumpEvents();
  return true;
}

void Automation::SetAolPreferences() {
  if (!ToolbarDropDown(6, true, {{vk::kDown}, {vk::kDown}, {vk::kEnter}})) return;
  Hwnd preferences = WaitForPreferences();
  if (preferences == 0) return;

  if (!SetPreferencesPage(preferences, 3, "Mail Preferences", {{1, false}, {2, true}, {3, false}, {6, false}})) return;
  if ((preferences = WaitForPreferences()) == 0) return;
  if (!SetPreferencesPage(preferences, 1, "General Preferences", {{3, true}})) return;
  if ((preferences = WaitForPreferences()) == 0) return;
  if (!SetPreferencesPage(preferences, 10, "Personal Filing Cabinet Preferences", {{1, false}, {2, false}})) return;
  CloseWindow(ws_, preferences);
}

}  // namespace torvin
