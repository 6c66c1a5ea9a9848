#pragma once

// Transcripts read back for checking: each JSON value as a plain tree the tests look into.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvin::testing {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;

  const JsonValue& operator[](const std::string& key) const {
    static const JsonValue kNull;
    const auto found = members.find(key);
    return found == members.end() ? kNull : found->second;
  }
  std::vector<std::string> Strings() const {
    std::vector<std::string> out;
    for (const JsonValue& item : items) out.push_back(item.text);
    return out;
  }
};

class JsonReader {
 public:
  // The value of the whole text; nothing when it is not exactly one JSON value.
  static std::optional<JsonValue> Read(std::string_view text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return From(parsed);
  }

 private:
  static JsonValue From(const nlohmann::json& parsed) {
    JsonValue value;
    switch (parsed.type()) {
      case nlohmann::json::value_t::boolean:
        value.kind = JsonValue::Kind::Bool;
        value.boolean = parsed.get<bool>();
        break;
      case nlohmann::json::value_t::number_integer:
      case nlohmann::json::value_t::number_unsigned:
      case nlohmann::json::value_t::number_float:
        value.kind = JsonValue::Kind::Number;
        value.number = parsed.get<double>();
        break;
      case nlohmann::json::value_t::string:
        value.kind = JsonValue::Kind::String;
        value.text = parsed.get<std::string>();
        break;
      case nlohmann::json::value_t::array:
        value.kind = JsonValue::Kind::Array;
        for (const nlohmann::json& item : parsed) value.items.push_back(From(item));
        break;
      case nlohmann::json::value_t::object:
        value.kind = JsonValue::Kind::Object;
        for (const auto& [key, item] : parsed.items()) value.members[key] = From(item);
        break;
      default:
        break;
    }
    return value;
  }
};

}  // namespace torvin::testing
