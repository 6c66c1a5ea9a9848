#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/util/Time.h"

namespace torvin {

// The transcript's documents: members stay in the order they were added.
using Json = nlohmann::ordered_json;

// `value` as compact JSON text. UTF-8 passes through unchanged; control characters and DEL are
// escaped (a carriage return as \r); a byte that does not begin well-formed UTF-8 becomes U+FFFD,
// one for each such byte, and U+FFFD is written as its escape, so the result is always valid JSON.
std::string JsonText(const Json& value);

// One transcript line: {"t":SECONDS,"event":EVENT, then the members of `body`}, the seconds with
// exactly three decimals.
std::string JsonEventLine(Micros at, std::string_view event, const Json& body = Json::object());

}  // namespace torvin
