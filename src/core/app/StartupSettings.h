#pragma once

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/settings/SettingsStore.h"
#include "core/windows/BanOptions.h"
#include "core/winsys/Log.h"

namespace torvin {

// Start-up steps 3 and 4 of the main window: put the defaults in place (the live values and the
// settings menu's bracketed captions), then read the settings file in its start-up order and
// apply it: "Duplicate", "Remove", "Errors" (to the ban options window, which loads, hidden),
// "Ascii", "Handle", "MailMessage", "ListSize", "DeleteMail", "Max Blocks", "AOLRestart",
// "Notify", "FindSize". An empty value keeps its default. A value that is present replaces the
// default and, where the menu shows one, the text between the caption's brackets.
//
// "Notify" unticks "Enable Notify" only when it is exactly "False". The numbers ("ListSize",
// "DeleteMail", "Max Blocks", "AOLRestart", "FindSize") are taken when they read as the options
// menu reads an answer and lie in the range the server works with: up to the menu's top, and from
// 1 (0 for "Max Blocks" and "AOLRestart"). Each is then made whole (a half going to the even
// neighbour); its caption shows it as stored. Any other value keeps the default and its caption,
// and `log` says so.
void ApplyStartupSettings(MainState& main, MenuForm& menu, BanOptions& ban, SettingsStore& store, Log& log);

}  // namespace torvin
