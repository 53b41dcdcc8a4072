/*
 * Feeds std::cin through CinFeed and captures std::cout to check showMenu. Each case checks the
 * exact menu text, the integer read after skipping leading whitespace, and that the rest of the
 * input stays unread. It also checks that std::cin is left failed on empty, blank, non-numeric or
 * out-of-range input.
 */
#include "dna_analyzer.hpp"

#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

const char kMenu[] =
    "Select a numerical option:\n"
    "=== menu ===\n"
    "1. Find similarity score\n"
    "2. Find the best similarity score\n"
    "3. Analyze the genome sequences\n"
    "4. Quit\n";

TEST(ShowMenuTest, PrintsTheMenuAndReturnsTheOption) {
  const struct {
    std::string input;
    int expected;
  } cases[] = {{"3\n", 3}, {"  \n\t4", 4}, {"-7\n", -7}, {"0\n", 0}, {"12 ", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    CinFeed feed(c.input);
    CoutCapture capture;
    EXPECT_EQ(showMenu(), c.expected);
    EXPECT_EQ(capture.str(), kMenu);
    EXPECT_FALSE(std::cin.fail());
  }
}

TEST(ShowMenuTest, LeavesWhatFollowsTheNumberForTheNextRead) {
  CinFeed feed("1 AT AG\n");
  CoutCapture capture;
  EXPECT_EQ(showMenu(), 1);
  std::string word;
  std::cin >> word;
  EXPECT_EQ(word, "AT");
  EXPECT_EQ(capture.str(), kMenu);
}

TEST(ShowMenuTest, LeavesStandardInputFailedWhenNoOptionCanBeRead) {
  // 2147483648 and -2147483649 lie just outside the 32-bit int range, so extraction fails even
  // though each is a valid number.
  for (const std::string input : {"", "  \n", "two", "2147483648", "-2147483649"}) {
    SCOPED_TRACE(input);
    CinFeed feed(input);
    CoutCapture capture;
    showMenu();
    EXPECT_TRUE(std::cin.fail());
    EXPECT_EQ(capture.str(), kMenu);
  }
}

}  // namespace
