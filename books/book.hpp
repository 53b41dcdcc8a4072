#pragma once

#include <string>

// A catalogued book: a title and an author, both free text stored exactly as given.
class Book {
 public:
  // Makes a book with an empty title and an empty author.
  Book();
  // Makes a book with the given title and author, stored as they are.
  Book(std::string newTitle, std::string newAuthor);

  std::string getTitle();
  void setTitle(std::string newTitle);
  std::string getAuthor();
  void setAuthor(std::string newAuthor);

 private:
  std::string title;
  std::string author;
};
