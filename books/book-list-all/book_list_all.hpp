#pragma once

#include "book.hpp"

// Prints "Here is a list of books" and then one line "<title> by <author>" per book, for
// books[0] to books[count - 1] in array order. Prints only "No books are stored" when `count`
// is 0 or negative.
void printAllBooks(Book* books, int count);
