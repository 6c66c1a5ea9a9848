#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/util/LocalHours.h"

namespace torvin {
namespace {

TEST(LocalHours, NextHourIsOneMoreAcrossMidnightsMonthEndsAndLeapDays) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"2000-08-09T12:59:59", "2000-08-09T13:00:00"}, {"2000-08-09T23:00:00", "2000-08-10T00:00:00"},
      {"2000-08-31T23:10:00", "2000-09-01T00:00:00"}, {"2000-02-28T23:00:00", "2000-02-29T00:00:00"},
      {"2000-02-29T23:00:00", "2000-03-01T00:00:00"}, {"1999-12-31T23:30:00", "2000-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    const std::optional<LocalHour> before = LocalHourOf(c.before);
    const std::optional<LocalHour> after = LocalHourOf(c.after);
    ASSERT_TRUE(before && after) << c.before;
    EXPECT_EQ(*after, *before + 1) << c.before << " " << c.after;
    EXPECT_EQ(HourOfDay(*after), std::stoi(std::string(c.after).substr(11, 2))) << c.after;
  }
  EXPECT_EQ(LocalHourOf("2000-08-09T14:03:07"), LocalHourOf("2000-08-09T14:59:59"));
  EXPECT_EQ(LocalHourOf("2000-08-09T14"), LocalHourOf("2000-08-09T14:00:00"));
}

TEST(LocalHours, TextsThatAreNoDateAndHourHaveNone) {
  for (const char* text :
       {"", "time", "2000-08-09", "2000-08-09 14:00:00", "2000-13-01T00:00:00", "2001-02-29T00:00:00",
        "2000-08-32T00:00:00", "2000-08-09T24:00:00", "2000-8-09T14:00:00", "'2000-08-09T14:00:00"}) {
    EXPECT_EQ(LocalHourOf(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace torvin
