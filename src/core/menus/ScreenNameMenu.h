#pragma once

#include <string>

#include "core/control/MainState.h"
#include "core/control/ServingRecord.h"
#include "core/forms/MenuForm.h"

namespace torvin {

// The operator bans a chatter by hand: "NAME, You Are Now Banned!" is queued, the name joins the
// banned list (again, if it is there already) and its pending mail requests leave the mail queue
// (name part equal, letter case ignored), each told to `record` as dropped. Its list and find
// requests and its warnings stay. Works in any state of the server.
void BanByHand(MainState& main, ServingRecord& record, const std::string& name);

// Makes each name item of the screen-name menu ban the name its caption shows.
void WireScreenNameMenu(MenuForm& menu, MainState& main, ServingRecord& record);

}  // namespace torvin
