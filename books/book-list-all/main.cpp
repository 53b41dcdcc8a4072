// Lists a built-in catalogue of three books on standard output, then lists the same catalogue
// with a count of 0, which reports that no books are stored. Reads nothing.

#include "book.hpp"
#include "book_list_all.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  Book books[3];
  books[0].setTitle("My Big Fun Adventure");
  books[0].setAuthor("Brezzik");
  books[1].setTitle("Wikipedia The Movie");
  books[1].setAuthor("Santa Claus");
  books[2].setTitle("Green Eggs N Ham");
  books[2].setAuthor("Mr Man");
  printAllBooks(books, 3);

  // A second catalogue is built but never listed: the empty listing reuses the first one.
  Book otherBooks[2];
  otherBooks[0].setTitle("Penguin Man");
  otherBooks[0].setAuthor("Penguin Quorblestaff");
  otherBooks[1].setTitle("Sandwhich Town");
  otherBooks[1].setAuthor("Mom");
  printAllBooks(books, 0);
  return 0;
}
