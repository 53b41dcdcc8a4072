/*
 * Checks the exact output of printBooksByAuthor over one fixed shelf across a table of counts and
 * author names.
 */
#include "book_list_by_author.hpp"

#include <string>

#include <gtest/gtest.h>

#include "book.hpp"
#include "stream_redirect.hpp"

namespace {

TEST(PrintBooksByAuthorTest, ListsTheTitlesOfOneAuthor) {
  // Two Mr Man books share a title and one has no title, so the output shows a repeat and an empty
  // line; the last book has an empty author.
  Book books[5] = {Book("Alpha", "Mr Man"), Book("", "Mr Man"), Book("Beta", "Mom"),
                   Book("Alpha", "Mr Man"), Book("Gamma", "")};
  struct Case {
    int count;
    std::string author;
    std::string expected;
  };
  // The cases cover case and trailing-space mismatches, a title given as author, counts that cut
  // matches off ({2, "Mom"} stops before Beta at index 2), and non-positive counts.
  const Case cases[] = {
      {5, "Mr Man", "Here is a list of books by Mr Man\nAlpha\n\nAlpha\n"},
      {5, "Mom", "Here is a list of books by Mom\nBeta\n"},
      {5, "", "Here is a list of books by \nGamma\n"},
      {5, "Mr man", "There are no books by Mr man\n"},
      {5, "Mr Man ", "There are no books by Mr Man \n"},
      {5, "Alpha", "There are no books by Alpha\n"},
      {1, "Mr Man", "Here is a list of books by Mr Man\nAlpha\n"},
      {2, "Mom", "There are no books by Mom\n"},
      {0, "Mr Man", "No books are stored\n"},
      {-1, "Mr Man", "No books are stored\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << ", \"" << c.author << "\"");
    CoutCapture capture;
    printBooksByAuthor(books, c.count, c.author);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
