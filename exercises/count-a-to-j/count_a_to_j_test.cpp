#include "count_a_to_j.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CountAtoJTest, CountsCapitalsAToJOrReturnsSentinel) {
  const struct {
    std::string input;
    int expected;
  } cases[] = {
      {"", -1},
      {"ALL THE BEST", 5},
      {"aabbccGhhiijj", 1},
      {"JJ", 2},
      {"ABCDEFGHIJ", 10},
      // '@' and 'K' sit just outside the range; lower case never counts.
      {"@K", -2},
      {"KLM", -2},
      {"abc", -2},
      {"all the best", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: " + c.input);
    EXPECT_EQ(CountAtoJ(c.input), c.expected);
  }
}

TEST(CountAtoJTest, StopsAtEmbeddedNul) {
  EXPECT_EQ(CountAtoJ(std::string("AB\0CD", 5)), 2);
  // Not empty, yet nothing before the NUL is counted.
  EXPECT_EQ(CountAtoJ(std::string("\0ABC", 4)), -2);
}

}  // namespace
