/*
 * Defines Book's members: the constructor and setters move their arguments into the fields, and
 * the getters return copies of them.
 */
#include "book.hpp"

#include <string>
#include <utility>

Book::Book() = default;

Book::Book(std::string newTitle, std::string newAuthor)
    : title(std::move(newTitle)), author(std::move(newAuthor)) {}

std::string Book::getTitle() { return title; }

void Book::setTitle(std::string newTitle) { title = std::move(newTitle); }

std::string Book::getAuthor() { return author; }

void Book::setAuthor(std::string newAuthor) { author = std::move(newAuthor); }
