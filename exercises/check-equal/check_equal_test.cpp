/*
 * Covers each verdict and puts the equal pair in every position for Neither, so a check that
 * compares only some pairs fails. Output is compared whole, with no newline.
 */
#include "check_equal.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(CheckEqualTest, NamesHowManyAreEqual) {
  const struct {
    int a, b, c;
    std::string expected;
  } cases[] = {
      {1, 1, 1, "All same"}, {1, 2, 3, "All different"}, {3, 1, 2, "All different"},
      {1, 1, 2, "Neither"},  {1, 2, 1, "Neither"},       {2, 1, 1, "Neither"},
      {2, 1, 2, "Neither"},  {-5, -5, -5, "All same"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b << ", " << c.c);
    CoutCapture capture;
    checkEqual(c.a, c.b, c.c);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
