/*
 * Checks captured output for odd and even limits, where an even n stops at n - 1. Limits below 1,
 * down to INT_MIN, must print nothing.
 */
#include "odd_while.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintOddNumsWhileTest, WritesOddNumbersUpToN) {
  const struct {
    int n;
    std::string expected;
  } cases[] = {
      {13, "1\n3\n5\n7\n9\n11\n13\n"},
      {6, "1\n3\n5\n"},
      {2, "1\n"},
      {1, "1\n"},
      {0, ""},
      {-10, ""},
      {INT_MIN, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    CoutCapture capture;
    printOddNumsWhile(c.n);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
