// Counts the digits of 0 and of 5555555 and discards the answers, so it prints nothing.
// Reads no input.

#include "count_digits.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  countDigits(0);
  countDigits(5555555);
  return 0;
}
