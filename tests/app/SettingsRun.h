#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/StartupSettings.h"
#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/windows/BanOptions.h"
#include "core/winsys/Log.h"
#include "support/TimeRig.h"

namespace torvin::testing {

// One run of the program's settings side: the main window's state, the menu window and the ban
// options window over a settings store, on the ground rung's loop (support/TimeRig.h).
struct SettingsRun : TimeRig {
  explicit SettingsRun(SettingsStore& store) : store(store), ban(store) {}

  // Start-up steps 2 to 4: the signed-on screen name, then the defaults and the file.
  void StartUp(const std::string& signedOn = "ScreenName") {
    main.User.SetText(signedOn);
    ApplyStartupSettings(main, menu, ban, store, log);
  }

  // Everything the settings decide, one line each, for comparing two runs.
  std::vector<std::string> Settings() {
    return {"Ascii " + main.Ascii,
            "User " + main.User.Text(),
            "MMessage " + main.MMessage.Text(),
            "ListSize " + std::to_string(main.ListSize),
            "Finds " + std::to_string(main.Finds),
            "DeleteTime " + main.DeleteTime.Text(),
            "BLSize " + main.BLSize.Text(),
            "RestartTime " + main.RestartTime.Text(),
            "Notify " + std::to_string(menu.EnableNotify.checked),
            "Check2 " + std::to_string(ban.Check2().Value()),
            "Check3 " + std::to_string(ban.Check3().Value()),
            "Combo1 " + ban.Combo1().Text(),
            menu.AsciiItem.caption,
            menu.HandleItem.caption,
            menu.AolRestartItem.caption,
            menu.DeleteSentItem.caption,
            menu.MailsPerListItem.caption,
            menu.MaxBlockItem.caption,
            menu.MaxResultsItem.caption};
  }

  SettingsStore& store;
  MainState main{loop};
  MenuForm menu;
  BanOptions ban;
  // What start-up said about the stored values it did not take.
  MemoryLog log;
};

}  // namespace torvin::testing
