// Counts the digits of 0 and of 5555555 and discards the answers, so it prints nothing.
// Reads no input.

#include "count_digits.hpp"

int main() {
  countDigits(0);
  countDigits(5555555);
  return 0;
}
