#include <gtest/gtest.h>

#include "core/control/MailsPerHour.h"

namespace torvin {
namespace {

constexpr LocalHour kNoon = 262'000;  // any hour will do

TEST(MailsPerHour, ADayEndsWithTheRunningHourAndLeavesOutLaterOnes) {
  MailsPerHour hours;
  hours.Count(kNoon - 24);  // a day before the first hour shown
  hours.Count(kNoon - 23);
  hours.Count(kNoon);
  hours.Count(kNoon);
  hours.Count(kNoon + 1);  // a clock set back an hour (summer time's end): not yet
  const DayOfMails day = hours.DayEndingAt(kNoon);
  EXPECT_EQ(day.last, kNoon);
  DayOfMails expected;
  expected.counts[0] = 1;
  expected.counts[23] = 2;
  EXPECT_EQ(day.counts, expected.counts);
  // An hour later the oldest has gone and the hour set back is in.
  EXPECT_EQ(hours.DayEndingAt(kNoon + 1).counts[0], 0);
  EXPECT_EQ(hours.DayEndingAt(kNoon + 1).counts[23], 1);
}

TEST(MailsPerHour, AServerLeftRunningForWeeksKeepsDaysOfHoursNotWeeks) {
  MailsPerHour hours;
  for (LocalHour hour = kNoon; hour < kNoon + 24 * 21; ++hour) hours.Count(hour);
  // What is older than two days before the newest hour is forgotten.
  const DayOfMails weeksBefore = hours.DayEndingAt(kNoon + 24 * 7);
  EXPECT_EQ(weeksBefore.counts, DayOfMails{}.counts);
  const DayOfMails threeDaysBefore = hours.DayEndingAt(kNoon + 24 * 18 - 1);
  EXPECT_EQ(threeDaysBefore.counts, DayOfMails{}.counts);
  const DayOfMails now = hours.DayEndingAt(kNoon + 24 * 21 - 1);
  for (int count : now.counts) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace torvin
