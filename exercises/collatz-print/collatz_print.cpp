#include "collatz_print.hpp"

#include <cstdint>
#include <iostream>

void printCollatz(int n) {
  if (n <= 0) {
    std::cout << "invalid number";
    return;
  }
  // Sequences from int starts leave the int range (the first from 113383), but the highest
  // value any of them reaches, about 7.1e18 from 1410123943, fits in 64 bits.
  std::uint64_t value = static_cast<std::uint64_t>(n);
  std::cout << value;
  while (value > 1) {
    if (value % 2 == 0) {
      value = value / 2;
    } else {
      value = 3 * value + 1;
    }
    std::cout << " " << value;
  }
}
