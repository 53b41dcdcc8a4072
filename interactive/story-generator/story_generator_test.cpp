/*
 * Tests playStory by feeding standard input from a string with CinFeed and comparing the whole
 * captured standard output. The table covers each story, words kept exactly as the stream splits
 * them, input that runs out mid-story, and choices outside 1 to 3. Two further tests check that a
 * play consumes only its own words and that a second play does not reuse the first play's words.
 */
#include "story_generator.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

struct StoryCase {
  const char* name;
  int choice;
  const char* input;
  const char* output;
};

// Runs playStory on `input` and returns what it wrote.
std::string play(int choice, const std::string& input) {
  CinFeed feed(input);
  CoutCapture capture;
  playStory(choice);
  return capture.str();
}

TEST(PlayStoryTest, WritesPromptsAndSentence) {
  const StoryCase cases[] = {
      {"noun", 1, "lamp\n",
       "Enter a noun:\nBe careful not to vacuum the lamp when you clean under your bed.\n"},
      {"occupation", 2, "Captain pilot Paris",
       "Enter a name:\nEnter an occupation:\nEnter a place:\n"
       "Captain is a pilot who lives in Paris.\n"},
      {"arrival", 3, "Robots\nbaker\ngoose\nLeeds\n",
       "Enter a plural noun:\nEnter an occupation:\nEnter an animal:\nEnter a place:\n"
       "In the book War of the Robots, the main character is an anonymous baker who records the "
       "arrival of the gooses in Leeds.\n"},
      {"words kept as typed", 2, "  \t42,x  eNGINEER\r\n#\n",
       "Enter a name:\nEnter an occupation:\nEnter a place:\n"
       "42,x is a eNGINEER who lives in #.\n"},
      {"input ends mid-story", 3, "Robots baker",
       "Enter a plural noun:\nEnter an occupation:\nEnter an animal:\nEnter a place:\n"
       "In the book War of the Robots, the main character is an anonymous baker who records the "
       "arrival of the s in .\n"},
      {"no input", 1, "",
       "Enter a noun:\nBe careful not to vacuum the  when you clean under your bed.\n"},
      {"not a story", 0, "lamp", ""},
      {"not a story", 4, "lamp", ""},
  };
  for (const StoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(play(c.choice, c.input), c.output);
  }
}

// Story 1 reads one word, so with "big dog" only "big" is taken and "dog" must still be the next
// word on the stream.
TEST(PlayStoryTest, ReadsOnlyItsOwnWords) {
  CinFeed feed("big dog");
  CoutCapture capture;
  playStory(1);
  std::string rest;
  std::cin >> rest;
  EXPECT_EQ(rest, "dog");
}

// Four words feed two plays of story 2. The second play gets "Bob" and then reaches end of input,
// leaving occupation and place empty rather than keeping "cook" and "Oslo".
TEST(PlayStoryTest, StartsEachPlayWithEmptyWords) {
  CinFeed feed("Ann cook Oslo Bob");
  CoutCapture capture;
  playStory(2);
  playStory(2);
  EXPECT_EQ(capture.str(),
            "Enter a name:\nEnter an occupation:\nEnter a place:\n"
            "Ann is a cook who lives in Oslo.\n"
            "Enter a name:\nEnter an occupation:\nEnter a place:\n"
            "Bob is a  who lives in .\n");
}

}  // namespace
