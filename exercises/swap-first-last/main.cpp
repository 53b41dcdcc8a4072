// Swaps the ends of two built-in arrays and prints each array afterwards, one element per
// line. Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "swap_first_last.hpp"

int main() {
  checkOutputAtExit();
  int first[] = {100, 500, 300};
  swapFirstLast(first, 3);
  for (int i = 0; i < 3; ++i) {
    std::cout << first[i] << std::endl;
  }

  int second[] = {12, 5000, 32, 55};
  swapFirstLast(second, 4);
  for (int i = 0; i < 4; ++i) {
    std::cout << second[i] << std::endl;
  }
  return 0;
}
