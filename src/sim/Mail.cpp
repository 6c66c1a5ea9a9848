#include "sim/Mail.h"

#include <cctype>

#include "core/util/Text.h"

namespace torvin::sim {

std::string ItemText(const Mail& mail) { return mail.date + "\t" + mail.from + "\t" + mail.subject; }

namespace {
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}
}  // namespace

// Order and duplicates are kept, and blanks inside a name stay: "A B, ,C," gives "A B" and "C".
std::vector<std::string> SplitRecipients(std::string_view field) {
  std::vector<std::string> names;
  while (true) {
    const auto comma = field.find(',');
    // Without a comma the position is npos, and substr then takes the whole remainder, which is
    // the last name.
    const std::string_view name = Trim(field.substr(0, comma));
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    field.remove_prefix(comma + 1);
  }
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

std::string NormalName(std::string_view name) {
  std::string kept;
  for (char c : name) {
    if (c != ' ') kept += c;
  }
  return ToLower(kept);
}

bool SameName(std::string_view a, std::string_view b) { return NormalName(a) == NormalName(b); }

bool IsAddress(std::string_view name) {
  // Finding an "@" proves the name isn't empty, so front and back may be read. "a@b" passes and
  // "@b" doesn't.
  if (name.find('@') != std::string_view::npos) return name.front() != '@' && name.back() != '@';
  if (name.size() < 3 || name.size() > 16) return false;
  // The cast matters: passing a negative char to isalpha is undefined behaviour.
  if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return false;
  }
  return true;
}

}  // namespace torvin::sim
