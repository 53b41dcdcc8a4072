/*
 * Checks decimalToBinaryRecursive on non-negative inputs up to INT_MAX and on negatives. A
 * negative expects a leading 0 followed by its magnitude's digits: -2 gives 010, and INT_MIN gives
 * 01 followed by 31 zeros, the digits of 2^31.
 */
#include "binary_recursive.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(DecimalToBinaryRecursiveTest, WritesBaseTwoDigits) {
  const struct {
    int input;
    std::string expected;
  } cases[] = {
      {0, "0"},     {1, "1"},       {2, "10"},         {6, "110"},
      {11, "1011"}, {44, "101100"}, {255, "11111111"}, {INT_MAX, std::string(31, '1')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decimalToBinaryRecursive(c.input), c.expected);
  }
}

TEST(DecimalToBinaryRecursiveTest, NegativesGiveZeroThenMagnitude) {
  const struct {
    int input;
    std::string expected;
  } cases[] = {
      {-1, "01"},
      {-2, "010"},
      {-11, "01011"},
      // The magnitude 2^31 does not fit in an int, yet its digits come out right.
      {INT_MIN, "01" + std::string(31, '0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decimalToBinaryRecursive(c.input), c.expected);
  }
}

}  // namespace
