#pragma once

// A small JSON reader for checking transcripts: enough of JSON for what the transcript writes
// (objects, arrays, strings with escapes, numbers, true, false, null).

#include <cstdint>
#include <map>
#include <memory>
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

  // Every miss returns the same static null, so a chain such as state["menu"]["X"]["caption"].text
  // ends in "" when any link is absent. A hit refers into this tree and lives no longer than it.
  const JsonValue& operator[](const std::string& key) const {
    static const JsonValue kNull;
    const auto found = members.find(key);
    return found == members.end() ? kNull : found->second;
  }
  // An item that is no string adds an empty entry, so the positions match those in items.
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
    JsonReader reader(text);
    JsonValue value;
    if (!reader.Value(value)) return std::nullopt;
    reader.Blanks();
    if (reader.at_ != text.size()) return std::nullopt;
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  bool Eat(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  static void Append(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char e = text_[at_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (at_ + 4 > text_.size()) return false;
          Append(out, static_cast<std::uint32_t>(std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16)));
          at_ += 4;
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  bool Value(JsonValue& value) {
    Blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      return String(value.text);
    }
    if (c == '{') {
      ++at_;
      value.kind = JsonValue::Kind::Object;
      if (Eat('}')) return true;
      do {
        std::string key;
        if (!String(key) || !Eat(':')) return false;
        if (!Value(value.members[key])) return false;
      } while (Eat(','));
      return Eat('}');
    }
    if (c == '[') {
      ++at_;
      value.kind = JsonValue::Kind::Array;
      if (Eat(']')) return true;
      do {
        value.items.emplace_back();
        if (!Value(value.items.back())) return false;
      } while (Eat(','));
      return Eat(']');
    }
    if (Word("true")) return value.kind = JsonValue::Kind::Bool, value.boolean = true, true;
    if (Word("false")) return value.kind = JsonValue::Kind::Bool, true;
    if (Word("null")) return true;
    const std::size_t start = at_;
    while (at_ < text_.size() && std::string_view("+-.0123456789eE").find(text_[at_]) != std::string_view::npos) ++at_;
    if (start == at_) return false;
    value.kind = JsonValue::Kind::Number;
    value.number = std::stod(std::string(text_.substr(start, at_ - start)));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace torvin::testing
