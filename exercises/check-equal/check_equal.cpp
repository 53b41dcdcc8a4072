/*
 * Tests for all equal first, so the all-different branch then needs three pairwise comparisons.
 */
#include "check_equal.hpp"

#include <iostream>

void checkEqual(int a, int b, int c) {
  if (a == b && b == c) {
    std::cout << "All same";
  } else if (a != b && b != c && a != c) {
    std::cout << "All different";
  } else {
    std::cout << "Neither";
  }
}
