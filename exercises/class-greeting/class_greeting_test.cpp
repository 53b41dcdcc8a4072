#include "class_greeting.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

// Two greetings in a row, as the program makes them.
TEST(ClassGreetingTest, GreetsNumberReadOrNumberPassed) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"101\n202\n", "Course Number?Hello, CS 101 World! \nCourse Number?Hello, CS 202 World! \n"},
      {"  -7 8", "Course Number?Hello, CS -7 World! \nCourse Number?Hello, CS 8 World! \n"},
      // Nothing to read: the numbers passed in are greeted.
      {"", "Course Number?Hello, CS 2740 World! \nCourse Number?Hello, CS 3615 World! \n"},
      {"101", "Course Number?Hello, CS 101 World! \nCourse Number?Hello, CS 3615 World! \n"},
      // A word reads as 0 and leaves the stream failed, so the second read gets nothing.
      {"abc 202", "Course Number?Hello, CS 0 World! \nCourse Number?Hello, CS 3615 World! \n"},
      {"99999999999 202",
       "Course Number?Hello, CS 2147483647 World! \nCourse Number?Hello, CS 3615 World! \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: \"" + c.input + "\"");
    CinFeed feed(c.input);
    CoutCapture capture;
    classGreeting(2740);
    classGreeting(3615);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
