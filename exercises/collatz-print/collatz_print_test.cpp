/*
 * Checks printCollatz through captured output. Short sequences and invalid starts are compared
 * with literal strings, and sequences that leave the int range are parsed back into 64-bit values.
 */
#include "collatz_print.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

// Returns everything one call writes, so each case is checked on its own.
std::string collatzText(int start) {
  CoutCapture capture;
  printCollatz(start);
  return capture.str();
}

TEST(PrintCollatzTest, WritesSequenceWithoutNewline) {
  const struct {
    int start;
    std::string expected;
  } cases[] = {
      {1, "1"},
      {2, "2 1"},
      {3, "3 10 5 16 8 4 2 1"},
      {6, "6 3 10 5 16 8 4 2 1"},
      {7, "7 22 11 34 17 52 26 13 40 20 10 5 16 8 4 2 1"},
      {0, "invalid number"},
      {-5, "invalid number"},
      {INT_MIN, "invalid number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(collatzText(c.start), c.expected);
  }
}

// Starts whose sequences climb beyond the int range, with their length and peak worked out
// independently in arbitrary-precision arithmetic.
TEST(PrintCollatzTest, FollowsSequencesBeyondIntRange) {
  const struct {
    int start;
    std::size_t length;
    std::uint64_t peak;
    std::uint64_t second;
  } cases[] = {
      {113383, 248, 2482111348ULL, 340150},
      {1410123943, 771, 7125885122794452160ULL, 4230371830ULL},
      {INT_MAX, 451, 1235346792567892ULL, 6442450942ULL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    const std::string text = collatzText(c.start);
    // The whole sequence must come out on one line, with no newline anywhere.
    ASSERT_EQ(text.find('\n'), std::string::npos);
    std::istringstream in(text);
    std::vector<std::uint64_t> values;
    // Reads numbers until extraction fails. Reaching eof afterwards shows the reads stopped at the
    // end of the text, not at a stray character.
    for (std::uint64_t value = 0; in >> value;) {
      values.push_back(value);
    }
    ASSERT_TRUE(in.eof());
    ASSERT_EQ(values.size(), c.length);
    EXPECT_EQ(values[0], static_cast<std::uint64_t>(c.start));
    // The second value checks the first step: 113383 is odd, so it becomes 3 * 113383 + 1 =
    // 340150.
    EXPECT_EQ(values[1], c.second);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.peak);
    EXPECT_EQ(values.back(), 1U);
  }
}

}  // namespace
