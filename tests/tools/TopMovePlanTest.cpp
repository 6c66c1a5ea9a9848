// The sorter's order and its plan of moves to the top, held against the procedure they replace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <queue>
#include <random>

#include "core/tools/TopMovePlan.h"
#include "support/LiteralProcedures.h"

namespace torvin::testing {
namespace {

// The old positions, top first, after carrying out `plan` on a list in its old order.
std::vector<int> Apply(const TopMovePlan& plan, int count) {
  std::vector<int> rows(static_cast<std::size_t>(count));
  std::iota(rows.begin(), rows.end(), 0);
  for (const TopMove& move : plan.moves) {
    EXPECT_EQ(rows[static_cast<std::size_t>(move.from)], move.mail) << "the plan's position of mail " << move.mail;
    std::rotate(rows.begin(), rows.begin() + move.from, rows.begin() + move.from + 1);
  }
  return rows;
}

std::vector<std::string> SubjectsAt(const std::vector<std::string>& subjects, const std::vector<int>& order) {
  std::vector<std::string> out;
  for (int position : order) out.push_back(subjects[static_cast<std::size_t>(position)]);
  return out;
}

struct OrderCase {
  const char* what;
  std::vector<std::string> subjects;
  std::vector<std::string> sorted;
  std::size_t moves;
};

TEST(SortedFlashmailOrder, OrdersAsTheSortedWorkListDoes) {
  const OrderCase cases[] = {
      {"b, a, c: one move brings a up", {"b", "a", "c"}, {"a", "b", "c"}, 1},
      {"letter case ignored: apple stays above Banana", {"apple", "Banana"}, {"apple", "Banana"}, 0},
      {"letter case ignored: apple goes above Banana", {"Banana", "apple"}, {"apple", "Banana"}, 1},
      {"a colon in a subject", {"Re: zebra", "Re: apple", "Note:1"}, {"Note:1", "Re: apple", "Re: zebra"}, 2},
      {"a digit after a shared beginning sorts before the bare subject", {"a", "a1"}, {"a1", "a"}, 1},
      {"already in order", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, 0},
      {"reversed", {"d", "c", "b", "a"}, {"a", "b", "c", "d"}, 3},
      {"one mail", {"x"}, {"x"}, 0},
      {"none", {}, {}, 0},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> order = SortedFlashmailOrder(c.subjects);
    EXPECT_EQ(SubjectsAt(c.subjects, order), c.sorted);
    const TopMovePlan plan = PlanTopMoves(order);
    EXPECT_EQ(plan.moves.size(), c.moves);
    EXPECT_EQ(Apply(plan, static_cast<int>(c.subjects.size())), order);
    EXPECT_EQ(order, LiteralSort(c.subjects).order) << "the same order as the literal procedure";
  }
}

TEST(SortedFlashmailOrder, EqualSubjectsStandInTheOrderOfTheirPositionsAsText) {
  std::vector<std::string> subjects(11, "z");
  subjects[9] = "same";
  subjects[10] = "Same";
  const std::vector<int> order = SortedFlashmailOrder(subjects);
  EXPECT_EQ(order[0], 10) << "\"same:10\" sorts before \"same:9\"";
  EXPECT_EQ(order[1], 9);
  EXPECT_EQ(order[2], 0) << "then the z's: z:0, z:1, z:2 ...";
  EXPECT_EQ(order, LiteralSort(subjects).order);
}

// Over every order of six mails, the plan's moves are the fewest any sequence of moves to the
// top can make: the distance from the sorted list, found by walking back from it.
TEST(PlanTopMoves, MakesTheFewestMovesForEveryOrderOfSixMails) {
  constexpr int kSize = 6;
  std::vector<int> sorted(kSize);
  std::iota(sorted.begin(), sorted.end(), 0);
  // A move to the top, undone, takes the top mail to any other row.
  std::map<std::vector<int>, int> distance{{sorted, 0}};
  std::queue<std::vector<int>> pending;
  pending.push(sorted);
  while (!pending.empty()) {
    const std::vector<int> rows = pending.front();
    pending.pop();
    for (int to = 1; to < kSize; ++to) {
      std::vector<int> before = rows;
      std::rotate(before.begin(), before.begin() + 1, before.begin() + to + 1);
      if (distance.emplace(before, distance[rows] + 1).second) pending.push(before);
    }
  }
  ASSERT_EQ(distance.size(), 720u);
  for (const auto& [rows, fewest] : distance) {
    // rows[r] is the mail at row r; the order to reach lists, for each final row, its old row.
    std::vector<int> order(kSize);
    for (int r = 0; r < kSize; ++r) order[static_cast<std::size_t>(rows[static_cast<std::size_t>(r)])] = r;
    const TopMovePlan plan = PlanTopMoves(order);
    EXPECT_EQ(static_cast<int>(plan.moves.size()), fewest);
    EXPECT_EQ(Apply(plan, kSize), order);
  }
}

TEST(PlanTopMoves, AShuffledFolderNeedsNoMoreMovesThanTheLiteralProcedureAndFewBookkeepingSteps) {
  std::mt19937 random(11);
  const char* words[] = {"Rain", "rain", "Sunset", "walk", "Walk ", "Midi", "a:b", "Zed"};
  std::vector<std::string> subjects;
  for (int i = 0; i < 3000; ++i)
    subjects.push_back(std::string(words[random() % 8]) + " " + std::to_string(random() % 400));
  const std::vector<int> order = SortedFlashmailOrder(subjects);
  const TopMovePlan plan = PlanTopMoves(order);
  const LiteralSortResult literal = LiteralSort(subjects);
  EXPECT_EQ(Apply(plan, 3000), literal.order);
  EXPECT_LE(static_cast<std::int64_t>(plan.moves.size()), literal.moves);
  EXPECT_LE(plan.bookkeepingSteps, static_cast<std::int64_t>(2 * 3000 * std::log2(3000.0)));
  EXPECT_GT(literal.bookkeepingSteps, 3000LL * 3000 / 2);
}

}  // namespace
}  // namespace torvin::testing
