#include "remove_digits.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(RemoveDigitsTest, KeepsEverythingButDigitsInOrder) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"8947342873", ""},
      {"a1b2", "ab"},
      {"-3.5", "-."},
      {"123132Hello Computer Science World21324", "Hello Computer Science World"},
      // Bytes just outside '0'..'9', a NUL and a high byte all stay.
      {std::string("/0:\0\xff", 5), std::string("/:\0\xff", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: " + c.input);
    EXPECT_EQ(removeDigits(c.input), c.expected);
  }
}

}  // namespace
