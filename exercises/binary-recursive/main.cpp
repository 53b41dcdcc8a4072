// Prints the base-2 digits of 11 and of 44, each after "Got: ", converted by recursion.
// Reads no input.

#include <iostream>

#include "binary_recursive.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "Got: " << decimalToBinaryRecursive(11) << std::endl;
  std::cout << "Got: " << decimalToBinaryRecursive(44) << std::endl;
  return 0;
}
