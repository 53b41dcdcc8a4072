#include "binary_iterative.hpp"

#include <string>

std::string decimalToBinaryIterative(int n) {
  std::string digits;
  if (n == 0) {
    return "0";
  }
  // Each new digit is less significant than the ones found so far, so it goes in front.
  while (n > 0) {
    if ((n & 1) == 1) {
      digits.insert(0, "1");
    } else {
      digits.insert(0, "0");
    }
    n = n / 2;
  }
  return digits;
}
