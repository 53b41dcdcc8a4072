/*
 * Checks the exact text printAllBooks writes, header and lines, for several counts over one fixed
 * shelf.
 */
#include "book_list_all.hpp"

#include <string>

#include <gtest/gtest.h>

#include "book.hpp"
#include "stream_redirect.hpp"

namespace {

// Returns what capture.str() holds after the call, the text compared with the expected output.
std::string listAll(Book* books, int count) {
  CoutCapture capture;
  printAllBooks(books, count);
  return capture.str();
}

TEST(PrintAllBooksTest, ListsExactlyTheFirstCountBooks) {
  // The fourth book is beyond every count used, so it proves only the first count books are
  // listed; the empty title yields a line starting " by".
  Book books[4] = {Book("Penguin Man", "Mom"), Book("", "Mr Man"), Book("Penguin Man", "Mom"),
                   Book("Never Listed", "Nobody")};
  EXPECT_EQ(listAll(books, 3),
            "Here is a list of books\n"
            "Penguin Man by Mom\n"
            " by Mr Man\n"
            "Penguin Man by Mom\n");
  EXPECT_EQ(listAll(books, 1), "Here is a list of books\nPenguin Man by Mom\n");
}

// A null array with these counts shows nothing is read before the empty-store message.
TEST(PrintAllBooksTest, NoPositiveCountMeansNoBooks) {
  for (int count : {0, -1, -100}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(listAll(nullptr, count), "No books are stored\n");
  }
}

}  // namespace
