// Prints the characters of an empty string (a message) and of "blonde", one per line.
// Reads no input.

#include "char_in_string.hpp"

int main() {
  printCharInString("");
  printCharInString("blonde");
  return 0;
}
