/*
 * Checks inputs against expected base-2 strings. INT_MAX expects 31 ones, the widest positive int,
 * and negatives down to INT_MIN must give the empty string rather than a sign or digits.
 */
#include "binary_iterative.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(DecimalToBinaryIterativeTest, WritesBaseTwoDigits) {
  const struct {
    int input;
    std::string expected;
  } cases[] = {
      {0, "0"},     {1, "1"},       {2, "10"},         {6, "110"},
      {11, "1011"}, {44, "101100"}, {255, "11111111"}, {INT_MAX, std::string(31, '1')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decimalToBinaryIterative(c.input), c.expected);
  }
}

TEST(DecimalToBinaryIterativeTest, NegativesGiveEmptyString) {
  for (int input : {-1, -11, INT_MIN}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(decimalToBinaryIterative(input), "");
  }
}

}  // namespace
