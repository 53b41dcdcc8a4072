/*
 * Tests the menu functions by feeding std::cin from a string with CinFeed and capturing std::cout
 * with CoutCapture. Both are built inside each loop pass, so every case starts on fresh streams.
 * Each table row states the input, the expected return, and either the stream state or the exact
 * output.
 */
#include "animal_hire_score.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

const char kMenu[] =
    "Select a numerical option:\n=== menu ===\n1. Fox\n2. Bunny\n3. Sloth\n4. Quit\n";

TEST(PrintMenuTest, WritesMenuAndReturnsOption) {
  // When extraction fails, the value it leaves is 0 for no number or a word, and INT_MAX or
  // INT_MIN for a number beyond int, so readable is false in those rows.
  const struct {
    const char* input;
    int option;
    bool readable;
  } cases[] = {
      {"2\n", 2, true},
      {"  -7 9", -7, true},
      {"4", 4, true},
      {"", 0, false},
      {"fox", 0, false},
      {"99999999999", INT_MAX, false},
      {"-99999999999", INT_MIN, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    CinFeed feed(c.input);
    CoutCapture capture;
    EXPECT_EQ(printMenu(), c.option);
    EXPECT_EQ(static_cast<bool>(std::cin), c.readable);
    EXPECT_EQ(capture.str(), kMenu);
  }
}

TEST(CalcHireScoreTest, WeighsTheTwoAttributesOfEachAnimal) {
  const struct {
    int option;
    double first;
    double second;
    double score;
  } cases[] = {
      {1, 3, 2, 3 * 1.8 + 2 * 2.16},
      {2, 5, 2, 5 * 1.8 + 2 * 3.24},
      {3, 1, 1, 1 * 2.16 + 1 * 3.24},
      {1, -1, 0, -1.8},
      {3, 0, -2.5, -2.5 * 3.24},
      {2, 1e300, 1e300, 1e300 * 1.8 + 1e300 * 3.24},
      {0, 3, 2, 0},
      {4, 3, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " " << c.first << " " << c.second);
    // Exact equality holds because each expected score is written as the same two products, added
    // in the same order calcHireScore uses.
    EXPECT_EQ(calcHireScore(c.option, c.first, c.second), c.score);
  }
}

TEST(RateAnimalTest, PromptsReadsAndWritesScore) {
  const struct {
    int option;
    bool rated;
    const char* input;
    // Scores print at the default precision of 6 significant digits, so 1e6 * 1.8 = 1800000
    // appears as 1.8e+06 and 5 * 1.8 appears as 9. A failed read ends the output at the prompt
    // whose read failed; 1e400 overflows double on the first read.
    const char* output;
  } cases[] = {
      {1, true, "3 2", "Enter agility:\nEnter strength:\nHire Score: 9.72\n"},
      {2, true, "5\n2\n", "Enter agility:\nEnter speed:\nHire Score: 15.48\n"},
      {3, true, "1 1", "Enter strength:\nEnter speed:\nHire Score: 5.4\n"},
      {1, true, "1e6 0", "Enter agility:\nEnter strength:\nHire Score: 1.8e+06\n"},
      {1, true, "5 0", "Enter agility:\nEnter strength:\nHire Score: 9\n"},
      {7, true, "3 2", ""},
      {1, false, "", "Enter agility:\n"},
      {2, false, "5", "Enter agility:\nEnter speed:\n"},
      {3, false, "fast 1", "Enter strength:\n"},
      {1, false, "3 nan", "Enter agility:\nEnter strength:\n"},
      {1, false, "1e400 2", "Enter agility:\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " '" << c.input << "'");
    CinFeed feed(c.input);
    CoutCapture capture;
    EXPECT_EQ(rateAnimal(c.option), c.rated);
    EXPECT_EQ(capture.str(), c.output);
  }
}

}  // namespace
