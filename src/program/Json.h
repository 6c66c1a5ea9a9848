#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// `text` as a JSON string literal, quotes included. UTF-8 passes through unchanged; control
// characters are escaped (a carriage return as \r); bytes that are not UTF-8 become U+FFFD, so
// the result is always valid JSON.
std::string JsonQuote(std::string_view text);

// A JSON array of strings.
std::string JsonStringArray(const std::vector<std::string>& items);

// Builds one JSON object, member by member, in the order given.
class JsonObject {
 public:
  JsonObject& String(std::string_view key, std::string_view value);
  JsonObject& Number(std::string_view key, long long value);
  // Seconds with millisecond precision.
  JsonObject& Seconds(std::string_view key, double value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Strings(std::string_view key, const std::vector<std::string>& values);
  // A value already written as JSON.
  JsonObject& Raw(std::string_view key, std::string_view json);

  std::string Text() const { return body_.empty() ? "{}" : "{" + body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_;
};

}  // namespace torvin
