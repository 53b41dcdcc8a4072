// Lists the books of one author from two built-in catalogues on standard output: an author with
// no books, then one who wrote every book. Reads nothing.

#include "book.hpp"
#include "book_list_by_author.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  Book first("FUNNY MAN", "POLAR BEAR");
  Book second("HAPPY TIMES GONE", "STRING CHEESE HUMAN");
  Book third("QUEEN BEE", "JIMMY NEUTRON");
  Book books[3] = {first, second, third};
  printBooksByAuthor(books, 3, "QT Vornick");

  Book fourth("FUNNY MAN", "STRING CHEESE HUMAN");
  Book fifth("HAPPY TIMES GONE", "STRING CHEESE HUMAN");
  Book sixth("QUEEN BEE", "STRING CHEESE HUMAN");
  Book sameAuthorBooks[3] = {fourth, fifth, sixth};
  printBooksByAuthor(sameAuthorBooks, 3, "STRING CHEESE HUMAN");
  return 0;
}
