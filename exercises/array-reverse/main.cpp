// Prints a built-in three-element array backwards, one element per line, then asks for the
// same array with size 0, which prints nothing. Reads no input.

#include "array_reverse.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  int numbers[] = {5, 18, 100};
  printArrReverse(numbers, 3);
  printArrReverse(numbers, 0);
  return 0;
}
