#include "core/tools/TopMovePlan.h"

#include <algorithm>
#include <numeric>

#include "core/util/Text.h"

namespace torvin {

namespace {

// How many mails not yet moved stand above a given old position: a Fenwick tree over the old
// positions, counting the steps it takes.
class StillInPlace {
 public:
  StillInPlace(int size, std::int64_t& steps) : tree_(static_cast<std::size_t>(size) + 1, 0), steps_(steps) {
    for (int i = 1; i <= size; ++i, ++steps_) {
      tree_[static_cast<std::size_t>(i)] += 1;
      const int parent = i + (i & -i);
      if (parent <= size) tree_[static_cast<std::size_t>(parent)] += tree_[static_cast<std::size_t>(i)];
    }
  }

  // The mails still in place with an old position below `position`.
  int Above(int position) {
    int count = 0;
    for (int i = position; i > 0; i -= i & -i) {
      count += tree_[static_cast<std::size_t>(i)];
      ++steps_;
    }
    return count;
  }

  void Remove(int position) {
    const int size = static_cast<int>(tree_.size()) - 1;
    for (int i = position + 1; i <= size; i += i & -i) {
      tree_[static_cast<std::size_t>(i)] -= 1;
      ++steps_;
    }
  }

 private:
  std::vector<int> tree_;
  std::int64_t& steps_;
};

}  // namespace

std::vector<int> SortedFlashmailOrder(const std::vector<std::string>& subjects) {
  std::vector<std::string> keys;
  keys.reserve(subjects.size());
  for (std::size_t i = 0; i < subjects.size(); ++i) keys.push_back(ToLower(subjects[i] + ":" + std::to_string(i)));
  std::vector<int> order(subjects.size());
  std::iota(order.begin(), order.end(), 0);
  // The position after the last ":" makes every key different, so the order is total.
  std::sort(order.begin(), order.end(),
            [&keys](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
  return order;
}

TopMovePlan PlanTopMoves(const std::vector<int>& order) {
  TopMovePlan plan;
  const int n = static_cast<int>(order.size());
  // The longest run at the end of the order whose old positions ascend stays where it is.
  int settled = n;
  while (settled > 0 &&
         (settled == n || order[static_cast<std::size_t>(settled - 1)] < order[static_cast<std::size_t>(settled)])) {
    --settled;
  }
  if (settled == 0) return plan;
  StillInPlace inPlace(n, plan.bookkeepingSteps);
  int moved = 0;
  for (int row = settled - 1; row >= 0; --row) {
    const int mail = order[static_cast<std::size_t>(row)];
    plan.moves.push_back(TopMove{mail, moved + inPlace.Above(mail)});
    inPlace.Remove(mail);
    ++moved;
  }
  return plan;
}

}  // namespace torvin
