#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torvin {

// The order the flashmail sorter gives the folder: ascending by the text "subject:old position",
// letter case ignored, compared as a sorted list box compares its entries. Mails of equal subject
// therefore stand in the order their old positions have as text (10 before 9), and a subject that
// another one begins with is placed by the ":" that follows it ("a1" before "a", since ":" comes
// after the digits). The old positions, top first.
std::vector<int> SortedFlashmailOrder(const std::vector<std::string>& subjects);

// One move of a mail to the top of the list.
struct TopMove {
  int mail;  // the mail's position before the sort began
  int from;  // its position when its move comes
};

struct TopMovePlan {
  std::vector<TopMove> moves;
  // Steps taken to keep track of the positions: at most about 2 log2 n per move.
  std::int64_t bookkeepingSteps = 0;
};

// The moves that bring a list into `order` (order[r] is the old position of the mail that is to
// end at row r) by moving one mail at a time to the top, with the fewest moves possible: the mails
// that are to end at the bottom and already stand in that order among themselves never move; the
// others are brought to the top in reverse order, the one that is to end at the top last.
TopMovePlan PlanTopMoves(const std::vector<int>& order);

}  // namespace torvin
