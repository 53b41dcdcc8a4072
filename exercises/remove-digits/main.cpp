// Prints three built-in strings with their digits removed, one per line.
// Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "remove_digits.hpp"

int main() {
  checkOutputAtExit();
  std::cout << removeDigits("8947342873") << std::endl;
  std::cout << removeDigits("Hello World") << std::endl;
  std::cout << removeDigits("123132Hello Computer Science World21324") << std::endl;
  return 0;
}
