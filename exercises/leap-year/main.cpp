// Checks whether 1400 and 2019 are leap years and discards the answers, so it prints nothing.
// Reads no input.

#include "leap_year.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  checkLeapYear(1400);
  checkLeapYear(2019);
  return 0;
}
