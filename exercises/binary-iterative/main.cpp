// Prints the base-2 digits of 11 and of 44, each after "Got: ", converted with a loop.
// Reads no input.

#include <iostream>

#include "binary_iterative.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "Got: " << decimalToBinaryIterative(11) << std::endl;
  std::cout << "Got: " << decimalToBinaryIterative(44) << std::endl;
  return 0;
}
