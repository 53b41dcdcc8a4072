/*
 * Pairs titles[k] with authors[k]: the first pass counts exact author matches to choose the
 * header, the second prints each matching title in index order.
 */
#include "book_list_parallel.hpp"

#include <iostream>
#include <string>

void printBooksByAuthor(std::string* titles, std::string* authors, int count, std::string author) {
  if (count > 0) {
    int matches = 0;
    for (int j = 0; j < count; ++j) {
      if (authors[j] == author) {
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
  // Each match at index k reads titles[k], so titles must cover every index where authors matches.
  for (int k = 0; k < count; ++k) {
    if (authors[k] == author) {
      std::cout << titles[k] << std::endl;
    }
  }
}
