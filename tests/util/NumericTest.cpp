#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/util/Numeric.h"

namespace torvin {
namespace {

struct NumericCase {
  const char* text;
  bool numeric;
  double value;  // when numeric
};

TEST(NumericTest, RecognisesAndReadsNumbers) {
  const NumericCase cases[] = {
      {"5", true, 5},
      {"05", true, 5},
      {"999999999999999", true, 999999999999999},      // the most digits a double holds exactly
      {"9007199254740993", true, 9007199254740992.0},  // one more, rounded to the nearest double
      {"  12  ", true, 12},
      {"+3", true, 3},
      {"-1", true, -1},
      {" -2.5 ", true, -2.5},
      {"2.", true, 2},
      {".5", true, 0.5},
      {"-.25", true, -0.25},
      {"1,000", true, 1000},
      {"1,5", true, 15},  // group sizes are not checked
      {"12,345,678.5", true, 12345678.5},
      {"-0", true, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {".", false, 0},
      {"-.", false, 0},
      {"abc", false, 0},
      {"5x", false, 0},
      {"x5", false, 0},
      {"1 2", false, 0},
      {"- 5", false, 0},
      {"+-5", false, 0},
      {"1e5", false, 0},
      {"&H10", false, 0},
      {",5", false, 0},
      {"5,", false, 0},
      {"1,,5", false, 0},
      {"1.5,0", false, 0},
      {"1.2.3", false, 0},
      {"2-3", false, 0},
      {"\t5", false, 0},
  };
  for (const NumericCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    EXPECT_EQ(IsNumeric(c.text), c.numeric);
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value);
  }
}

TEST(NumericTest, HugeNumbersOverflowToInfinity) {
  const std::string manyNines(400, '9');
  EXPECT_TRUE(IsNumeric(manyNines));
  EXPECT_EQ(NumericValue(manyNines), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumericValue("-" + manyNines), -std::numeric_limits<double>::infinity());
  // This is 1e-401, far below the smallest double above zero, so it becomes 0.
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_DOUBLE_EQ(NumericValue("99999999999999999999"), 1e20);
}

TEST(NumericTest, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    long long rounded;
  } cases[] = {
      {0.5, 0},     {1.5, 2},   {2.5, 2}, {3.5, 4}, {-0.5, 0},
      {-1.5, -2},   {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3},
      {0.49999, 0}, {7, 7},     {-7, -7}, {0, 0},   {1e18, 1000000000000000000LL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
  }
}

TEST(NumericTest, RoundingClampsWhatDoesNotFit) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  EXPECT_EQ(RoundHalfEven(1e300), kMax);
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(RoundHalfEven(-1e300), kMin);
  EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), kMin);
  // This is 2^63, one more than kMax. Converting it to long long is undefined in C++, so the limit
  // has to be tested before the cast. The negative bound below is exactly kMin and fits.
  EXPECT_EQ(RoundHalfEven(9223372036854775808.0), kMax);
  EXPECT_EQ(RoundHalfEven(-9223372036854775808.0), kMin);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

}  // namespace
}  // namespace torvin
