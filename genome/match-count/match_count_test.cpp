#include "match_count.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CountCase {
  std::string text;
  std::string pattern;
  int expected;
};

TEST(CountMatchesTest, CountsEveryOccurrence) {
  const CountCase cases[] = {
      {"jjjjjjjj", "j", 8},
      {"skooupsk", "sk", 2},
      {"g", "gg", 0},
      {"aaa", "aa", 2},
      {"aaaa", "aaa", 2},
      {"jake", "jake", 1},
      {"abababab", "abab", 3},
      {"aaab", "aab", 1},
      {"aabaabaab", "aabaab", 2},
      {"abcabd", "abd", 1},
      {"abcxabcdabxabcdabcdabcy", "abcdabcy", 1},
      {"Jake", "j", 0},
      {"xyz", "q", 0},
      {std::string("\0a\0a\0", 5), std::string("\0a\0", 3), 2},
      {"\xff\xfe\xff\xfe", "\xff\xfe", 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.pattern);
    EXPECT_EQ(countMatches(c.text, c.pattern), c.expected);
  }
}

TEST(CountMatchesTest, EmptyPatternOrTextGivesMinusOne) {
  EXPECT_EQ(countMatches("", ""), -1);
  EXPECT_EQ(countMatches("abc", ""), -1);
  EXPECT_EQ(countMatches("", "abc"), -1);
}

}  // namespace
