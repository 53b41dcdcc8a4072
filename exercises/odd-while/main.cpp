// Prints the odd numbers up to 13 and then up to 5, one per line.
// Reads no input.

#include "odd_while.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  printOddNumsWhile(13);
  printOddNumsWhile(5);
  return 0;
}
