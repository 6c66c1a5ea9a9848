/*
 * Reads a whole file as bytes, and splits text into one subject per line, dropping the whole list
 * at the first line that is not UTF-8.
 */
#include "program/TextFiles.h"

#include <fstream>
#include <sstream>

#include "winsys/Text.h"

namespace torvin {

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the fail bit on text, not on file, so the result is an empty string and not
  // nullopt.
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

SubjectList ReadSubjects(const std::string& text) {
  SubjectList list;
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  int lineNumber = 0;
  while (!rest.empty()) {
    const auto newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    // Blank lines stay as empty subjects, but a final newline adds none.
    rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsUtf8(line)) {
      list.subjects.clear();
      list.error = "line " + std::to_string(lineNumber) + ": the subject is not valid UTF-8";
      return list;
    }
    list.subjects.emplace_back(line);
  }
  return list;
}

}  // namespace torvin
