#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace torvin {

// The whole file (its path in UTF-8); nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// The settings file's text as it is now (UTF-8), empty when there is no file. The file is in
// Windows-1252 unless it starts with the UTF-8 byte-order mark.
std::string SettingsFileText(const std::string& path);

struct SubjectList {
  std::vector<std::string> subjects;
  std::string error;  // empty when the text was read whole
};

// The most subjects a mails file may hold: as many as the client's Incoming/Saved Mail.
inline constexpr std::size_t kMostSubjects = 32767;

// Flashmail subjects, one per line, top first: a byte-order mark and carriage returns at line
// ends are dropped; a final line break adds no subject. Lines must be UTF-8, and there must be no
// more than kMostSubjects of them; a text that breaks either rule gives no subjects and the error.
SubjectList ReadSubjects(const std::string& text);

}  // namespace torvin
