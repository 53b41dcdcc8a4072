#include "count_a_to_j.hpp"

#include <string>

int CountAtoJ(std::string s) {
  if (s.length() == 0) {
    return -1;
  }
  int count = 0;
  // c_str() ends with a NUL, so an ordinary string is scanned whole and a string with an
  // embedded NUL only up to it.
  for (const char* p = s.c_str(); *p != '\0'; ++p) {
    if (*p >= 'A' && *p <= 'J') {
      ++count;
    }
  }
  if (count == 0) {
    return -2;
  }
  return count;
}
