#include "match_count.hpp"

#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "match_count_paths.hpp"
#include "oracles.hpp"

// Names the path in test output.
void PrintTo(CountPath path, std::ostream* out) { *out << countPathName(path); }

namespace {

struct CountCase {
  std::string text;
  std::string pattern;
  int expected;
};

TEST(CountMatchesTest, EmptyPatternOrTextGivesMinusOne) {
  EXPECT_EQ(countMatches("", ""), -1);
  EXPECT_EQ(countMatches("abc", ""), -1);
  EXPECT_EQ(countMatches("", "abc"), -1);
}

TEST(CountMatchesTest, CountsOnTheWidestAvailablePath) {
  CountPath widest = CountPath::kPortable;
  for (const CountPath path : kCountPaths) {
    if (countPathAvailable(path)) {
      widest = path;
    }
  }
  EXPECT_EQ(fastestCountPath(), widest);
  const std::string text = std::string(100, 'a') + "ab" + std::string(100, 'b');
  EXPECT_EQ(countMatches(text, "ab"), 1);
  EXPECT_EQ(countMatches(text, "aa"), 100);
  EXPECT_EQ(countMatches("g", "gg"), 0);
}

TEST(CountMatchesTest, SaturatesCountsAboveIntMax) {
  const std::uint64_t intMax = INT_MAX;
  const struct {
    std::uint64_t count;
    int expected;
  } cases[] = {
      {0, 0},
      {1, 1},
      {intMax - 1, INT_MAX - 1},
      {intMax, INT_MAX},
      {intMax + 1, INT_MAX},
      {std::uint64_t{UINT32_MAX} + 5, INT_MAX},
      {UINT64_MAX, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(saturateCount(c.count), c.expected);
  }
}

// Every test below runs once per path; a path the processor lacks is skipped, saying so.
class CountPathTest : public testing::TestWithParam<CountPath> {
 protected:
  void SetUp() override {
    if (!countPathAvailable(GetParam())) {
      GTEST_SKIP() << "this processor cannot run the " << countPathName(GetParam()) << " path";
    }
  }

  // The count on this path, as an int for comparison with the plain count.
  int count(std::string_view text, std::string_view pattern) const {
    return static_cast<int>(countOccurrences(GetParam(), text, pattern));
  }
};

INSTANTIATE_TEST_SUITE_P(Paths, CountPathTest, testing::ValuesIn(kCountPaths),
                         [](const testing::TestParamInfo<CountPath>& path) {
                           return std::string(countPathName(path.param));
                         });

// Each case also runs inside 70 filler bytes on either side, so that the SIMD paths see it at
// several places in a block.
TEST_P(CountPathTest, CountsEveryOccurrence) {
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
  const std::string filler(70, '\x01');
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.pattern);
    EXPECT_EQ(count(c.text, c.pattern), c.expected);
    EXPECT_EQ(count(filler + c.text, c.pattern), c.expected);
    EXPECT_EQ(count(c.text + filler, c.pattern), c.expected);
  }
}

TEST_P(CountPathTest, CountsPatternsLongerThanAWord) {
  const std::string word(64, 'x');
  const std::string pattern = word + "tail";
  const CountCase cases[] = {
      {"a" + pattern + "b" + pattern, pattern, 2},
      {word + word + "tai", pattern, 0},
      // The pattern's bytes recur at every position: the count must still be exact.
      {std::string(300, 'a'), std::string(100, 'a'), 201},
      {std::string(300, 'a') + "b", std::string(99, 'a') + "b", 1},
      {std::string(150, 'a') + "c" + std::string(150, 'a'), std::string(100, 'a'), 102},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.pattern.size());
    EXPECT_EQ(count(c.text, c.pattern), c.expected);
  }
}

// Periodic patterns in periodic texts make every start a candidate, so a long pattern's
// comparisons exceed their budget and chunks are counted with Knuth-Morris-Pratt. The texts span
// several chunks of 65,536 starts; the last one has a random middle, so that chunks of both kinds
// meet.
TEST_P(CountPathTest, CountsPeriodicPatternsInPeriodicTexts) {
  std::mt19937 random(11);
  const std::size_t length = 150000;
  for (const std::string period : {"a", "ab", "aab", "abcdefgh"}) {
    std::string text;
    while (text.size() < length) {
      text += period;
    }
    std::string mixed = text;
    for (std::size_t i = 60000; i < 80000; ++i) {
      mixed[i] = static_cast<char>('a' + random() % 2);
    }
    for (const std::size_t m : {1U, 7U, 64U, 65U, 200U, 300U}) {
      std::string pattern;
      while (pattern.size() < m) {
        pattern += period;
      }
      pattern.resize(m);
      SCOPED_TRACE(period + " / " + std::to_string(m));
      EXPECT_EQ(count(text, pattern), referenceCountMatches(text, pattern));
      EXPECT_EQ(count(mixed, pattern), referenceCountMatches(mixed, pattern));
      // One byte off at the end: no occurrence at all, every start still a candidate.
      pattern.back() = 'z';
      EXPECT_EQ(count(text, pattern), 0);
    }
  }
}

// Random texts over every number of distinct byte values, 1 to 256 (0 and 0xFF among them from
// two values on), with as many start positions as a multiple of 32 give or take one, and patterns
// of 1 to 300 bytes cut from the text (often at its very start or end), changed in one byte, or
// random; checked against the plain count of a substring at every position.
TEST_P(CountPathTest, AgreesWithThePlainCount) {
  std::mt19937 random(7);
  const auto below = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
  std::string alphabet;
  for (int value = 0; value < 128; ++value) {
    alphabet += static_cast<char>(value);
    alphabet += static_cast<char>(255 - value);
  }
  for (std::size_t values = 1; values <= 256; ++values) {
    for (int round = 0; round < 12; ++round) {
      const std::size_t m = 1 + (round % 3 == 0 ? below(300) : below(70));
      const std::size_t starts = 32 * (1 + below(12)) + below(3) - 1;
      std::string text(starts + m - 1, '\0');
      for (char& byte : text) {
        byte = alphabet[below(values)];
      }
      std::string pattern;
      switch (round % 4) {
        case 0:
          pattern = text.substr(0, m);
          break;
        case 1:
          pattern = text.substr(text.size() - m);
          break;
        case 2:
          pattern = text.substr(below(text.size() - m + 1), m);
          pattern[below(m)] = alphabet[below(values)];
          break;
        default:
          pattern.resize(m);
          for (char& byte : pattern) {
            byte = alphabet[below(values)];
          }
      }
      SCOPED_TRACE(std::to_string(values) + " values, " + std::to_string(text.size()) +
                   " bytes, pattern of " + std::to_string(m));
      ASSERT_EQ(count(text, pattern), referenceCountMatches(text, pattern));
      // The same with the text one byte shorter at either end.
      const std::string_view view(text);
      ASSERT_EQ(count(view.substr(1), pattern), referenceCountMatches(text.substr(1), pattern));
      ASSERT_EQ(count(view.substr(0, view.size() - 1), pattern),
                referenceCountMatches(text.substr(0, text.size() - 1), pattern));
    }
  }
}

TEST_P(CountPathTest, PatternLongerThanTextOccursNever) {
  EXPECT_EQ(count("abc", "abcd"), 0);
  EXPECT_EQ(count("", "a"), 0);
  EXPECT_EQ(count(std::string(100, 'a'), std::string(101, 'a')), 0);
}

}  // namespace
