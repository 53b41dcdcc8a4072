// Takes one Collatz step from 123 and from 6 and discards the answers, so it prints nothing.
// Reads no input.

#include "collatz_step.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  collatzStep(123);
  collatzStep(6);
  return 0;
}
