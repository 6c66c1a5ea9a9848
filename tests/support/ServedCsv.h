#pragma once

// The log of served requests read back as its lines: what a test compares with what the room
// asked and the client delivered.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Text.h"

namespace torvin::testing {

// One line of served.csv, its texts UTF-8 and without the guard against formulas.
struct ServedLine {
  std::string time;
  std::string kind;                     // mail, list, find
  std::vector<std::string> requesters;  // lower-cased
  std::string item;
  std::string outcome;  // sent, dead, refused, dropped, unknown
  std::string subject;
};

namespace served_csv {

// Windows-1252 to UTF-8: 0x80 to 0x9F hold the code page's own punctuation (the bullet, the
// dashes, the curly quotes), the bytes above are Latin-1's.
inline std::string Utf8(std::string_view bytes) {
  static constexpr const char* kPunctuation[32] = {
      "\u20AC", "?",      "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021", "\u02C6", "\u2030", "\u0160",
      "\u2039", "\u0152", "?",      "\u017D", "?",      "?",      "\u2018", "\u2019", "\u201C", "\u201D", "\u2022",
      "\u2013", "\u2014", "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "?",      "\u017E", "\u0178"};
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else if (byte < 0xA0) {
      text += kPunctuation[byte - 0x80];
    } else {
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

// The fields of one line: quoted fields with their quotes doubled, a leading ' before = + - @
// (or a tab or carriage return) taken off.
inline std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    const char c = i < line.size() ? line[i] : ',';
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      field.push_back('"');
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      if (field.size() > 1 && field[0] == '\'' &&
          std::string_view("=+-@\t\r").find(field[1]) != std::string_view::npos) {
        field.erase(0, 1);
      }
      fields.push_back(Utf8(field));
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  return fields;
}

inline std::vector<std::string> Requesters(const std::string& joined) {
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from <= joined.size()) {
    const std::size_t comma = joined.find(", ", from);
    const std::string name = joined.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!name.empty()) names.push_back(ToLower(name));
    if (comma == std::string::npos) break;
    from = comma + 2;
  }
  return names;
}

}  // namespace served_csv

// The lines of a served.csv file, its header left out; a line with too few fields is kept with
// what it has, so that a check names it rather than loses it.
inline std::vector<ServedLine> ReadServedCsv(std::string_view bytes) {
  std::vector<ServedLine> lines;
  std::size_t from = 0;
  bool header = true;
  while (from < bytes.size()) {
    std::size_t end = bytes.find("\r\n", from);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(from, end - from);
    from = end + 2;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> fields = served_csv::Fields(line);
    fields.resize(6);
    lines.push_back({fields[0], fields[1], served_csv::Requesters(fields[2]), fields[3], fields[4], fields[5]});
  }
  return lines;
}

}  // namespace torvin::testing
