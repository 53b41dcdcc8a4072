/*
 * Checks the exact output of the parallel-array printBooksByAuthor over fixed title and author
 * arrays, including counts that cut the arrays short.
 */
#include "book_list_parallel.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintBooksByAuthorParallelTest, ListsTheTitlesOfOneAuthor) {
  // Index 3 pairs an empty title with Mr Man, giving an empty last line; index 4 pairs Delta with
  // an empty author.
  std::string titles[5] = {"Alpha", "Beta", "Gamma", "", "Delta"};
  std::string authors[5] = {"Mom", "Mr Man", "Mr Man", "Mr Man", ""};
  struct Case {
    int count;
    std::string author;
    std::string expected;
  };
  // Count 3 drops the match at index 3; count 1 sees only Mom, so Mr Man has no books there.
  const Case cases[] = {
      {5, "Mr Man", "Here is a list of books by Mr Man\nBeta\nGamma\n\n"},
      {3, "Mr Man", "Here is a list of books by Mr Man\nBeta\nGamma\n"},
      {5, "", "Here is a list of books by \nDelta\n"},
      {5, "mom", "There are no books by mom\n"},
      {5, "Beta", "There are no books by Beta\n"},
      {1, "Mr Man", "There are no books by Mr Man\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << ", \"" << c.author << "\"");
    CoutCapture capture;
    printBooksByAuthor(titles, authors, c.count, c.author);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

TEST(PrintBooksByAuthorParallelTest, NoPositiveCountReadsNeitherArray) {
  for (int count : {0, -1}) {
    SCOPED_TRACE(count);
    CoutCapture capture;
    // Null arrays with a non-positive count show neither array is touched before the empty-store
    // message.
    printBooksByAuthor(nullptr, nullptr, count, "Mom");
    EXPECT_EQ(capture.str(), "No books are stored\n");
  }
}

}  // namespace
