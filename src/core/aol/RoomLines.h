#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// Follows the text of a chat room from one reading to the next and tells which lines are new.
// The client appends lines at the bottom and drops old ones from the top, so the lines seen last
// time that are still there form the start of the new reading: the new lines are what follows
// the longest run of last time's final lines that opens the new reading. When the same lines
// repeat so that two overlaps fit, the longer is taken, so nothing is reported twice.
class RoomLines {
 public:
  // Splits a room text into its lines (CR LF, CR or LF between them; no empty last line).
  static std::vector<std::string> Split(std::string_view text);

  // Takes a new reading and gives the lines added since the last one, in order.
  std::vector<std::string> Update(std::vector<std::string> now);
  // Takes a reading as the new starting point, reporting nothing.
  void Reset(std::vector<std::string> now) { seen_ = std::move(now); }

 private:
  std::vector<std::string> seen_;
};

// A room line "name:\ttext" split into the screen name and the text; false for other lines.
bool SplitChatLine(std::string_view line, std::string& screenName, std::string& text);

}  // namespace torvin
