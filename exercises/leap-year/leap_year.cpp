#include "leap_year.hpp"

bool checkLeapYear(int y) {
  // The two lowest bits are 0 exactly for multiples of 4, negative ones included.
  const bool divisibleBy4 = (y & 3) == 0;
  if (y < 1582 && divisibleBy4) {
    return true;
  }
  if (y > 1582 && divisibleBy4 && y % 100 != 0) {
    return true;
  }
  return y % 400 == 0;
}
