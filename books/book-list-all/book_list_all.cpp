/*
 * A non-positive count returns before the array is read, so books may then be null.
 */
#include "book_list_all.hpp"

#include <iostream>

#include "book.hpp"

void printAllBooks(Book* books, int count) {
  if (count <= 0) {
    std::cout << "No books are stored" << std::endl;
    return;
  }
  std::cout << "Here is a list of books" << std::endl;
  for (int i = 0; i < count; ++i) {
    std::cout << books[i].getTitle() << " by " << books[i].getAuthor() << std::endl;
  }
}
