/*
 * Makes two passes over the books: the first counts exact author matches to choose the header
 * line, the second prints each matching title in array order.
 */
#include "book_list_by_author.hpp"

#include <iostream>
#include <string>

#include "book.hpp"

void printBooksByAuthor(Book* books, int count, std::string author) {
  if (count > 0) {
    int matches = 0;
    for (int j = 0; j < count; ++j) {
      if (books[j].getAuthor() == author) {
        matches++;
      }
    }
    if (matches > 0) {
      std::cout << "Here is a list of books by " << author << std::endl;
    } else {
      std::cout << "There are no books by " << author << std::endl;
    }
  } else {
    std::cout << "No books are stored" << std::endl;
  }
  // With count 0 or less, or no match, this loop prints nothing, so only the header line appears.
  for (int k = 0; k < count; ++k) {
    if (books[k].getAuthor() == author) {
      std::cout << books[k].getTitle() << std::endl;
    }
  }
}
