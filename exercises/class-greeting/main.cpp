// Asks twice for a course number on standard input and greets each, on the prompt's line.
// With no input left, it greets the built-in numbers 2740 and 3615.

#include "class_greeting.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  classGreeting(2740);
  classGreeting(3615);
  return 0;
}
