// One server per desktop: the place of the running copy, taken and given back.

#include <gtest/gtest.h>

#include "win32/server/RunningCopy.h"

namespace torvin::win32 {
namespace {

TEST(RunningCopy, ASecondStartFindsTheFirst) {
  RunningCopy first;
  ASSERT_TRUE(first.Claim());
  RunningCopy second;
  EXPECT_FALSE(second.Claim()) << "a second copy on the desktop ends";
}

TEST(RunningCopy, AStartAfterTheRunningCopyEndedRuns) {
  {
    RunningCopy ended;
    ASSERT_TRUE(ended.Claim());
  }
  RunningCopy next;
  EXPECT_TRUE(next.Claim());
}

}  // namespace
}  // namespace torvin::win32
