#include "core/aol/RoomLines.h"

#include <algorithm>

namespace torvin {

std::vector<std::string> RoomLines::Split(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> RoomLines::Update(std::vector<std::string> now) {
  // A room's text never empties: the client only drops its oldest lines as new ones come. An
  // empty reading after lines is a client that did not answer in time, and is no reading at all;
  // taken as the room's state, it would make every line of the next reading new.
  if (now.empty()) return {};
  // The longest k with seen_[size - k ..] == now[0 .. k): try each place where now's first line
  // occurs in seen_, earliest (longest overlap) first.
  std::size_t overlap = 0;
  for (std::size_t from = 0; from < seen_.size(); ++from) {
    const std::size_t k = seen_.size() - from;
    if (k > now.size() || seen_[from] != now.front()) continue;
    if (std::equal(seen_.begin() + static_cast<std::ptrdiff_t>(from), seen_.end(), now.begin())) {
      overlap = k;
      break;
    }
  }
  std::vector<std::string> added(now.begin() + static_cast<std::ptrdiff_t>(overlap), now.end());
  seen_ = std::move(now);
  return added;
}

bool SplitChatLine(std::string_view line, std::string& screenName, std::string& text) {
  const std::size_t colon = line.find(":\t");
  if (colon == std::string_view::npos || colon == 0) return false;
  screenName = std::string(line.substr(0, colon));
  text = std::string(line.substr(colon + 2));
  return true;
}

}  // namespace torvin
