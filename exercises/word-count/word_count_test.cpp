/*
 * Pins down the spaces-plus-one rule, including the cases where it differs from a human count: a
 * lone space gives 2, and tabs or newlines do not split words.
 */
#include "word_count.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(GetWordCountTest, CountsSpacesPlusOne) {
  const struct {
    std::string input;
    int expected;
  } cases[] = {
      {"", 0},
      {"word", 1},
      {" ", 2},
      {"a  b", 3},
      {" lead and trail ", 5},
      {"Have a great day", 4},
      // Only the plain space separates words.
      {"one\ttwo", 1},
      {"one\ntwo", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: \"" + c.input + "\"");
    EXPECT_EQ(getWordCount(c.input), c.expected);
  }
}

}  // namespace
