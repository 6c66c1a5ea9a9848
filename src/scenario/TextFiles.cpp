/*
 * Reads files through SystemFiles and gives their text as UTF-8: the settings as one string, and
 * mail subjects split by line from text already read.
 */
#include "scenario/TextFiles.h"

#include "core/settings/DurableFiles.h"
#include "core/util/Text.h"

namespace torvin {

std::optional<std::string> ReadTextFile(const std::string& path) { return SystemFiles().Read(path); }

std::string SettingsFileText(const std::string& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return {};
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // compare stops at the end of a shorter text, so a file of fewer than three bytes just counts as
  // unmarked.
  if (text->compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) return text->substr(kUtf8Mark.size());
  return Cp1252ToUtf8(*text);
}

SubjectList ReadSubjects(const std::string& text) {
  SubjectList list;
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  int lineNumber = 0;
  while (!rest.empty()) {
    const auto newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    // "a\n" leaves nothing for another round and gives one subject; "a\n\nb" gives three, the
    // middle one empty.
    rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsUtf8(line)) {
      list.subjects.clear();
      list.error = "line " + std::to_string(lineNumber) + ": the subject is not valid UTF-8";
      return list;
    }
    if (list.subjects.size() == kMostSubjects) {
      list.subjects.clear();
      list.error = "line " + std::to_string(lineNumber) + ": more subjects than the " + std::to_string(kMostSubjects) +
                   " the Incoming/Saved Mail can hold";
      return list;
    }
    list.subjects.emplace_back(line);
  }
  return list;
}

}  // namespace torvin
