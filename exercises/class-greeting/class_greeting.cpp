#include "class_greeting.hpp"

#include <iostream>

void classGreeting(int n) {
  std::cout << "Course Number?";
  // A stream that is at its end or already failed leaves n alone; a word stores 0, and a
  // number out of range the largest or smallest int.
  std::cin >> n;
  std::cout << "Hello, CS " << n << " World! " << std::endl;
}
