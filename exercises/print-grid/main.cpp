// Draws a 10 by 10 grid and then a 5 by 5 grid of "+", "-" and "|" characters.
// Reads no input.

#include "output_check.hpp"
#include "print_grid.hpp"

int main() {
  checkOutputAtExit();
  printGrid(10);
  printGrid(5);
  return 0;
}
