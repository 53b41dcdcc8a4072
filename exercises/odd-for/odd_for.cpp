#include "odd_for.hpp"

#include <iostream>

void printOddNumsFor(int n) {
  // A long long counter can step past the largest int without overflowing.
  for (long long counter = 1; counter <= n; counter += 2) {
    std::cout << counter << std::endl;
  }
}
