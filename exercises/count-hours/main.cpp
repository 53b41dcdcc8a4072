// Counts the hours in months 1 and 12 and discards the answers, so it prints nothing.
// Reads no input.

#include "count_hours.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  countHours(1);
  countHours(12);
  return 0;
}
