#pragma once

#include "core/control/ServerContext.h"
#include "core/menus/ChoiceItems.h"
#include "core/menus/PauseItems.h"
#include "core/menus/ValueItems.h"

namespace torvin {

// The handlers of the settings menu `Text1` that change the server's live settings and state:
// the pause items, the value items, the switches and choices, the client's instant messages and
// minimising the main window. Nothing here writes the settings file; the values reach it at the
// next shutdown.
class SettingsMenu {
 public:
  explicit SettingsMenu(ServerContext& ctx) : ctx_(ctx), pauses_(ctx), values_(ctx), choices_(ctx) {}
  SettingsMenu(const SettingsMenu&) = delete;
  SettingsMenu& operator=(const SettingsMenu&) = delete;

  void Wire();

 private:
  ServerContext& ctx_;
  PauseItems pauses_;
  ValueItems values_;
  ChoiceItems choices_;
};

}  // namespace torvin
