#include "scenario/Json.h"

#include <cstdio>

#include "core/util/Text.h"

namespace torvin {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The text with each byte that does not begin well-formed UTF-8 replaced by U+FFFD.
std::string WellFormed(const std::string& text) {
  if (IsUtf8(text)) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

// The value with every string (member names included) well-formed.
Json WellFormed(const Json& value) {
  if (value.is_string()) return WellFormed(value.get_ref<const std::string&>());
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(WellFormed(item));
    return out;
  }
  if (value.is_object()) {
    Json out = Json::object();
    for (const auto& [key, item] : value.items()) out[WellFormed(key)] = WellFormed(item);
    return out;
  }
  return value;
}

// Escapes what the library writes as it stands: DEL and U+FFFD. Both occur only inside strings.
std::string EscapeRest(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x7F') {
      out += "\\u007f";
    } else if (text.compare(i, kReplacement.size(), kReplacement) == 0) {
      out += "\\ufffd";
      i += kReplacement.size() - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string JsonText(const Json& value) {
  return EscapeRest(WellFormed(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string JsonEventLine(Micros at, std::string_view event, const Json& body) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(at) / kMicrosPerSecond);
  std::string line = std::string("{\"t\":") + seconds + ",\"event\":" + JsonText(std::string(event));
  if (!body.empty()) {
    const std::string members = JsonText(body);
    line += ',';
    line.append(members, 1, members.size() - 2);
  }
  return line + '}';
}

}  // namespace torvin
