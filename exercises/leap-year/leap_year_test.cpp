#include "leap_year.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(CheckLeapYearTest, JulianBefore1582GregorianAfter) {
  const struct {
    int year;
    bool leap;
  } cases[] = {
      // Before 1582 every multiple of 4, century or not.
      {1400, true},
      {1500, true},
      {1580, true},
      {1581, false},
      // 1582 falls under neither rule.
      {1582, false},
      {1583, false},
      {1584, true},
      // After 1582 centuries only when divisible by 400.
      {1600, true},
      {1700, false},
      {1900, false},
      {2000, true},
      {2019, false},
      {2023, false},
      {2024, true},
      // Zero and negative multiples of 4.
      {0, true},
      {-4, true},
      {-1, false},
      {INT_MIN, true},
      {INT_MAX, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(checkLeapYear(c.year), c.leap);
  }
}

}  // namespace
