#include "collatz_step.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(CollatzStepTest, HalvesEvenTriplesOddZeroesNegative) {
  const struct {
    int n;
    int expected;
  } cases[] = {
      {0, 0},
      {1, 4},
      {2, 1},
      {6, 3},
      {7, 22},
      {123, 370},
      {INT_MAX - 1, 1073741823},
      {715827881, 2147483644},  // the largest odd n whose 3n + 1 fits
      {-1, 0},
      {-6, 0},
      {INT_MIN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(collatzStep(c.n), c.expected);
  }
}

// Beyond the bound the result is not the true next value, but it is defined.
TEST(CollatzStepTest, WrapsAroundForOddNAboveBound) {
  EXPECT_EQ(collatzStep(715827883), -2147483646);
  EXPECT_EQ(collatzStep(INT_MAX), 2147483646);
}

}  // namespace
