/*
 * Checks digit counts around the 9-to-10 boundary and for negatives, including INT_MIN, whose
 * magnitude does not fit in an int.
 */
#include "count_digits.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(CountDigitsTest, CountsDecimalDigitsWithoutSign) {
  const struct {
    int n;
    int expected;
  } cases[] = {
      {0, 1}, {9, 1}, {10, 2}, {5555555, 7}, {-7, 1}, {-45, 2}, {INT_MAX, 10}, {INT_MIN, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(countDigits(c.n), c.expected);
  }
}

}  // namespace
