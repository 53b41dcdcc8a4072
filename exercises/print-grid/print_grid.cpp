#include "print_grid.hpp"

#include <iostream>

void printGrid(int n) {
  if (n <= 0) {
    std::cout << "The grid can only have a positive number of rows and columns." << std::endl;
    return;
  }
  // Counted in long long so that 2n and 3n cannot overflow for any int n.
  const long long lastRow = 2LL * n;
  const long long lastColumn = 3LL * n;
  for (long long i = 0; i <= lastRow; ++i) {
    for (long long j = 0; j <= lastColumn; ++j) {
      if (i % 2 == 0) {
        std::cout << (j % 3 == 0 ? '+' : '-');
      } else {
        std::cout << (j % 3 == 0 ? '|' : ' ');
      }
    }
    std::cout << std::endl;
  }
}
