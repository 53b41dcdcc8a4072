#include "match_count.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "similarity_reference.hpp"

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

TEST(CountMatchesTest, CountsPatternsLongerThanAWord) {
  const std::string word(64, 'x');
  const std::string pattern = word + "tail";
  const CountCase cases[] = {
      {"a" + pattern + "b" + pattern, pattern, 2},
      {word + word + "tai", pattern, 0},
      // The first 64 bytes recur at every position: the count must still be exact.
      {std::string(300, 'a'), std::string(100, 'a'), 201},
      {std::string(300, 'a') + "b", std::string(99, 'a') + "b", 1},
      {std::string(150, 'a') + "c" + std::string(150, 'a'), std::string(100, 'a'), 102},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.pattern.size());
    EXPECT_EQ(countMatches(c.text, c.pattern), c.expected);
  }
}

// Texts cut into quarters at every size, and patterns of every length around the 64-byte word,
// checked against the plain count of a substring at every position.
TEST(CountMatchesTest, AgreesWithThePlainCount) {
  std::mt19937 random(7);
  for (const unsigned alphabet : {1U, 2U, 4U}) {
    for (int round = 0; round < 300; ++round) {
      const auto letter = [&] { return static_cast<char>('a' + random() % alphabet); };
      std::string text(random() % 400, 'a');
      for (char& byte : text) byte = letter();
      std::string pattern(1 + random() % 130, 'a');
      if (!text.empty() && random() % 2 == 0) {
        const std::size_t start = random() % text.size();
        pattern = text.substr(start, pattern.size());
      } else {
        for (char& byte : pattern) byte = letter();
      }
      SCOPED_TRACE(text + " / " + pattern);
      ASSERT_EQ(countMatches(text, pattern), referenceCountMatches(text, pattern));
    }
  }
}

TEST(CountMatchesTest, EmptyPatternOrTextGivesMinusOne) {
  EXPECT_EQ(countMatches("", ""), -1);
  EXPECT_EQ(countMatches("abc", ""), -1);
  EXPECT_EQ(countMatches("", "abc"), -1);
}

}  // namespace
