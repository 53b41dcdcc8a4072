/*
 * Captures output for several strings. An embedded newline yields an empty line of its own, and
 * the NUL case builds both strings with explicit lengths so the NUL is not taken as the end.
 */
#include "char_in_string.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintCharInStringTest, WritesOneCharacterPerLine) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"", "Given string is empty!\n"},
      {"blonde", "b\nl\no\nn\nd\ne\n"},
      {" ", " \n"},
      {"a\nb", "a\n\n\nb\n"},
      // An embedded NUL is a character like any other.
      {std::string("x\0y", 3), std::string("x\n\0\ny\n", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: \"" + c.input + "\"");
    CoutCapture capture;
    printCharInString(c.input);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
