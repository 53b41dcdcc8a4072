// Lists the books of one author from two built-in catalogues kept as parallel arrays of titles
// and authors, on standard output. Reads nothing.

#include <string>

#include "book_list_parallel.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::string titles[3] = {"Green Eggs N Ham", "How To Be You", "Money Hunny"};
  std::string authors[3] = {"Tobbie Pruk", "Mom", "Dorvalin Quenstrap"};
  printBooksByAuthor(titles, authors, 3, "Tobbie Pruk");

  std::string otherTitles[3] = {"Book 1", "Book 2", "Book 3"};
  std::string otherAuthors[3] = {"Author B", "Author C", "Author D"};
  printBooksByAuthor(otherTitles, otherAuthors, 3, "Author A");
  return 0;
}
