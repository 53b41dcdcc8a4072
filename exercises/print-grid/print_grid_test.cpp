/*
 * Checks printGrid by capturing what it writes to std::cout. Sizes 1 to 3 must give the exact
 * framed grids. Zero, negative and INT_MIN sizes must give only the one-line refusal.
 */
#include "print_grid.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintGridTest, DrawsFramedCells) {
  const struct {
    int n;
    std::string expected;
  } cases[] = {
      {1, "+--+\n|  |\n+--+\n"},
      {2, "+--+--+\n|  |  |\n+--+--+\n|  |  |\n+--+--+\n"},
      {3, "+--+--+--+\n|  |  |  |\n+--+--+--+\n|  |  |  |\n+--+--+--+\n|  |  |  |\n+--+--+--+\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // A fresh capture for each case keeps one case's output out of the next case's comparison.
    CoutCapture capture;
    printGrid(c.n);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

TEST(PrintGridTest, RejectsNonPositiveSize) {
  for (int n : {0, -3, INT_MIN}) {
    SCOPED_TRACE(n);
    CoutCapture capture;
    printGrid(n);
    EXPECT_EQ(capture.str(), "The grid can only have a positive number of rows and columns.\n");
  }
}

}  // namespace
