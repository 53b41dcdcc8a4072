#pragma once

#include <string>

// Prints the titles of the books among entries 0 to count - 1 of the parallel arrays `titles`
// and `authors` whose author equals `author` exactly (case-sensitive, untrimmed), one per line in
// index order, after the header "Here is a list of books by <author>". With no such book it
// prints only "There are no books by <author>"; with `count` 0 or negative only
// "No books are stored", and neither array is read.
void printBooksByAuthor(std::string* titles, std::string* authors, int count, std::string author);
