#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvin::sim {

// One mail as the client keeps it in a folder or sends it.
struct Mail {
  std::string date;
  std::string from;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::string subject;
  std::string body;
  // For a forward: the text of the folder item it was forwarded from, and that item's index.
  std::optional<std::string> forwardedFrom;
  std::optional<int> forwardedIndex;
  // The client's record of a mail filed in "Incoming/Saved Mail", given when the folder's list
  // first shows it and kept as the mail moves: the data of its list item. 0 until then.
  std::uint32_t record = 0;
};

// A folder list item's text: date, tab, sender, tab, subject.
std::string ItemText(const Mail& mail);

// Recipient fields as typed: names separated by commas, blanks around them dropped, empty ones skipped.
std::vector<std::string> SplitRecipients(std::string_view field);

// Recipients joined with ", ".
std::string JoinNames(const std::vector<std::string>& names);

// Screen names compare without regard to letter case or blanks.
std::string NormalName(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// A name AOL would accept as an address: an internet address (with "@"), or 3 to 16 letters,
// digits and blanks beginning with a letter.
bool IsAddress(std::string_view name);

}  // namespace torvin::sim
