#include "binary_recursive.hpp"

#include <string>

std::string decimalToBinaryRecursive(int n) {
  if (n == 0) {
    return "0";
  }
  if (n == 1) {
    return "1";
  }
  // The remainder takes the sign of n (0, 1 or -1), so negatives walk their magnitude down to
  // -1, whose half, 0, ends the recursion with a leading "0".
  int remainder = n % 2;
  std::string lastDigit = remainder == 0 ? "0" : "1";
  return decimalToBinaryRecursive(n / 2) + lastDigit;
}
