// Prints the verdicts for (2, 1, 2) and (1, 1, 1) joined on one line, "NeitherAll same", with
// no newline at all. Reads no input.

#include "check_equal.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  checkEqual(2, 1, 2);
  checkEqual(1, 1, 1);
  return 0;
}
