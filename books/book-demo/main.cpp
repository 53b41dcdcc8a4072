// Exercises the book record: checks a default book and a constructed one, printing "Good stuff"
// for each check that holds, then alters the book and prints its title and author. Reads nothing.

#include <iostream>
#include <string>

#include "book.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  Book book;
  std::string title = book.getTitle();
  std::string author = book.getAuthor();
  if (title == "") {
    std::cout << "Good stuff" << std::endl;
  }
  if (author == "") {
    std::cout << "Good stuff" << std::endl;
  }

  title = "Narnia";
  author = "C Tarvo";
  book = Book(title, author);
  title = book.getTitle();
  author = book.getAuthor();
  if (title == "Narnia") {
    std::cout << "Good stuff" << std::endl;
  }
  if (author == "C Tarvo") {
    std::cout << "Good stuff" << std::endl;
  }

  book.setTitle("Eragon");
  book.setAuthor("Tobbie Brasket");
  std::cout << "title:" << book.getTitle() << std::endl;
  std::cout << "author:" << book.getAuthor() << std::endl;
  return 0;
}
