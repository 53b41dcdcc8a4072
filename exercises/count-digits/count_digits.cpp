#include "count_digits.hpp"

int countDigits(int n) {
  if (n == 0) {
    return 1;
  }
  // Division rounds toward zero, so negatives shrink to 0 just as positives do.
  int count = 0;
  while (n != 0) {
    n = n / 10;
    count++;
  }
  return count;
}
