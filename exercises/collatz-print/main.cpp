// Prints the Collatz sequences from 3 and from 8 run together on one line with no newline:
// "3 10 5 16 8 4 2 18 4 2 1". Reads no input.

#include "collatz_print.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  printCollatz(3);
  printCollatz(8);
  return 0;
}
