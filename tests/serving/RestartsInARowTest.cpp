// Which restarts of a client that is gone or signed off are made: one earned by a mail forwarded
// since the last restart, and a bounded number more for a client that dies again before any mail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/serving/RestartsInARow.h"

namespace torvin {
namespace {

using Verdict = RestartsInARow::Verdict;

struct Look {
  int mailsSinceRestart;
  Verdict verdict;
};

void Expect(const std::vector<Look>& looks) {
  RestartsInARow restarts;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE("look " + std::to_string(i));
    EXPECT_EQ(restarts.Next(looks[i].mailsSinceRestart), looks[i].verdict);
  }
}

TEST(RestartsInARow, AClientGoneBeforeAnyMailIsNotRestarted) { Expect({{0, Verdict::Wait}, {0, Verdict::Wait}}); }

TEST(RestartsInARow, AClientThatDiesAgainBeforeAnyMailIsRestartedUpToTheLimitThenGivenUpOnce) {
  Expect({{1, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::GiveUp},
          {0, Verdict::Wait},
          {0, Verdict::Wait}});
}

TEST(RestartsInARow, AMailBetweenRestartsStartsTheCountAgain) {
  Expect({{1, Verdict::Restart},
          {0, Verdict::Restart},
          {2, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::GiveUp}});
}

TEST(RestartsInARow, AMailAfterGivingUpEarnsRestartsAgain) {
  Expect({{1, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::Restart},
          {0, Verdict::GiveUp},
          {1, Verdict::Restart},
          {0, Verdict::Restart}});
}

}  // namespace
}  // namespace torvin
