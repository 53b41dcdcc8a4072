/*
 * Tests that a book starts empty, keeps title and author byte for byte, and changes one field per
 * setter.
 */
#include "book.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(BookTest, DefaultBookHasEmptyTitleAndAuthor) {
  Book book;
  EXPECT_EQ(book.getTitle(), "");
  EXPECT_EQ(book.getAuthor(), "");
}

TEST(BookTest, ConstructorTakesTitleThenAuthorByteForByte) {
  // Leading, doubled and trailing whitespace shows nothing is trimmed; distinct values show the
  // argument order.
  Book book("  Green Eggs N Ham", "Tobbie  Brasket\t");
  EXPECT_EQ(book.getTitle(), "  Green Eggs N Ham");
  EXPECT_EQ(book.getAuthor(), "Tobbie  Brasket\t");
}

TEST(BookTest, SettersReplaceEachFieldAlone) {
  Book book("Narnia", "C Tarvo");
  book.setTitle("Eragon");
  EXPECT_EQ(book.getTitle(), "Eragon");
  EXPECT_EQ(book.getAuthor(), "C Tarvo");
  // An empty author is accepted and leaves the title untouched.
  book.setAuthor("");
  EXPECT_EQ(book.getTitle(), "Eragon");
  EXPECT_EQ(book.getAuthor(), "");
}

// Editing the returned strings must not reach the book, so the getters return copies.
TEST(BookTest, GettersReturnCopies) {
  Book book("Narnia", "C Tarvo");
  std::string title = book.getTitle();
  std::string author = book.getAuthor();
  title += "!";
  author.clear();
  EXPECT_EQ(book.getTitle(), "Narnia");
  EXPECT_EQ(book.getAuthor(), "C Tarvo");
}

}  // namespace
