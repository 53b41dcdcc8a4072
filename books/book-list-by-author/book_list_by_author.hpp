#pragma once

#include <string>

#include "book.hpp"

// Prints the titles of the books among books[0] to books[count - 1] whose author equals `author`
// exactly (case-sensitive, untrimmed), one per line in array order, after the header
// "Here is a list of books by <author>". With no such book it prints only
// "There are no books by <author>"; with `count` 0 or negative only "No books are stored".
void printBooksByAuthor(Book* books, int count, std::string author);
