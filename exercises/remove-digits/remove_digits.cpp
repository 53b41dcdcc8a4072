/*
 * Copies every byte of the string except the ASCII digits, in order.
 */
#include "remove_digits.hpp"

#include <string>

std::string removeDigits(std::string s) {
  std::string result;
  for (char c : s) {
    if (c < '0' || c > '9') {
      result += c;
    }
  }
  return result;
}
