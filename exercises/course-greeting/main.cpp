// Asks for a course number on standard input and greets it. A token that is not a number
// greets 0; when input ends before the number, the program stops after its prompt.

#include <iostream>

#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "Enter a CS Course Number:" << std::endl;
  // Nobody is greeted with a number that never came.
  std::cin >> std::ws;
  if (std::cin.eof()) {
    return 0;
  }
  // A failed read keeps what the stream stored: 0 for a word, the largest or smallest int for
  // a number out of range.
  int number = 0;
  std::cin >> number;
  std::cout << "Hello, CS " << number << " World!" << std::endl;
  return 0;
}
