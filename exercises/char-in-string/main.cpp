// Prints the characters of an empty string (a message) and of "blonde", one per line.
// Reads no input.

#include "char_in_string.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  printCharInString("");
  printCharInString("blonde");
  return 0;
}
