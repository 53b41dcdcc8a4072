/*
 * Prints a message for an empty string, otherwise one character per line.
 */
#include "char_in_string.hpp"

#include <iostream>
#include <string>

void printCharInString(std::string s) {
  if (s.empty()) {
    std::cout << "Given string is empty!" << std::endl;
    return;
  }
  for (char c : s) {
    std::cout << c << std::endl;
  }
}
