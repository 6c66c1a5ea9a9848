#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/menus/MenuNumber.h"

namespace torvin {
namespace {

TEST(MenuNumber, ReadsDecimalNumbersWithBlanksAroundAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0", 0},      {"2000", 2000}, {"60.5", 60.5}, {" 75", 75},    {"75 ", 75},   {"  -1  ", -1},
      {"+300", 300}, {"-0", 0},      {".5", 0.5},    {"12.", 12},    {"007", 7},    {"62.50", 62.5},
      {"", {}},      {"   ", {}},    {"abc", {}},    {"1,5", {}},    {"1,000", {}}, {"1e3", {}},
      {"- 5", {}},   {"5-", {}},     {"+", {}},      {".", {}},      {"1.2.3", {}}, {"0x10", {}},
      {"\t5", {}},   {"5 5", {}},    {"$5", {}},     {"\u0665", {}}, {"--5", {}},   {"12a", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuNumber(c.text), c.value) << "\"" << c.text << "\"";
  }
}

TEST(MenuNumber, NumbersBeyondADoubleAreStillNumbers) {
  // The largest double is about 1.8e308, so 400 nines overflow to infinity and must not be
  // refused.
  const std::string huge(400, '9');
  ASSERT_TRUE(MenuNumber(huge).has_value());
  EXPECT_TRUE(std::isinf(*MenuNumber(huge)));
  EXPECT_TRUE(std::isinf(*MenuNumber("-" + huge)));
  // This is 1e-401, far below the smallest double, so it reads as zero.
  EXPECT_EQ(MenuNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace torvin
