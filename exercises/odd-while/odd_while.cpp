#include "odd_while.hpp"

#include <iostream>

void printOddNumsWhile(int n) {
  // A long long counter can step past the largest int without overflowing.
  long long counter = 1;
  while (counter <= n) {
    std::cout << counter << std::endl;
    counter += 2;
  }
}
