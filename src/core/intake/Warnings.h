#pragma once

#include <string>
#include <string_view>

#include "core/control/MainState.h"
#include "core/control/RequestQueue.h"
#include "core/control/ServingRecord.h"
#include "core/forms/Controls.h"

namespace torvin {

// The options of the automatic warnings and bans, as the Banning window's controls hold them.
struct BanRules {
  bool banForDuplicates = false;         // "Ban for duplicate requesting"
  bool removePendingWhenBanned = false;  // "Remove pending requests when banned"
  std::string mistakes = "3";            // number of mistakes before a ban, as text
};

// The number of mistakes that bans, read from its text as the nearest whole number; the
// design-time 3 when the text is not a number. A value below 1 counts as 1.
long long MistakesBeforeBan(const BanRules& rules);

// Whether `list` already holds `entry` (whole text, letter case ignored); false for an empty
// entry. When it does and duplicates count as mistakes, the duplicate is a mistake of `who`
// (whatever list and entry were passed): the first leaves N-1 warnings, each further one a warning fewer, and the N-th
// bans. A ban adds the name to the banned names and, when so configured, drops its mail requests from the mail queue
// (case ignored), each told to `record` as dropped. Each step is announced on the chat queue.
bool CheckDuplicate(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who,
                    const ListBox& list, std::string_view entry);
// The same for a request queue: whether a request with the entry waits there.
bool CheckDuplicate(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who,
                    const RequestQueue& queue, std::string_view entry);

}  // namespace torvin
