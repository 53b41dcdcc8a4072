/*
 * Checks printArrReverse against captured standard output, from the full three-element size down
 * to zero and a negative size, with a newline expected after every value.
 */
#include "array_reverse.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintArrReverseTest, WritesFirstSizeElementsBackwards) {
  const int numbers[] = {5, 18, -100};
  const struct {
    int size;
    std::string expected;
  } cases[] = {
      {3, "-100\n18\n5\n"}, {2, "18\n5\n"}, {1, "5\n"}, {0, ""}, {-2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    CoutCapture capture;
    printArrReverse(numbers, c.size);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
