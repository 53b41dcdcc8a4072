/*
 * Compares all twelve months with a table indexed by month - 1, then checks that numbers outside 1
 * to 12, including both int extremes, give 0.
 */
#include "count_hours.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(CountHoursTest, HoursPerMonthOfNonLeapYear) {
  const int expected[] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(countHours(month), expected[month - 1]);
  }
}

TEST(CountHoursTest, OtherMonthNumbersGiveZero) {
  for (int month : {0, 13, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(month);
    EXPECT_EQ(countHours(month), 0);
  }
}

}  // namespace
