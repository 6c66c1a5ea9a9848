#pragma once

#include "core/app/Server.h"
#include "scenario/Json.h"

namespace torvin {

// The secondary windows that are loaded, as a JSON object: for each of Stats, Messages, Ban and
// ChatRoom, {"visible": ..., "controls": {NAME: value}}, where a label or button gives its
// caption, a text or combo box its text, a check box whether it is ticked, a list box its
// entries and a bar chart its values. Windows that are not loaded are left out; reading them loads none.
Json WindowsJson(Server& server);

}  // namespace torvin
