// Prints the odd numbers up to -10 (none) and then up to 7, one per line.
// Reads no input.

#include "odd_for.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  printOddNumsFor(-10);
  printOddNumsFor(7);
  return 0;
}
