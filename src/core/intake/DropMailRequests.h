#pragma once

#include <string_view>

#include "core/control/RequestQueue.h"
#include "core/control/ServingRecord.h"

namespace torvin {

// Drops every mail request of `who` (letter case ignored) from the mail queue, as a ban does, in
// one pass, so that dropping a chatter who holds most of a full queue does not stall the program.
// Each goes into the log of served requests as dropped, naming the mail it asked for.
void DropMailRequestsOf(RequestQueue& mailQueue, std::string_view who, ServingRecord& record);

}  // namespace torvin
