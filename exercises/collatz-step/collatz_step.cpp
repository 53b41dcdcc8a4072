#include "collatz_step.hpp"

int collatzStep(int n) {
  if (n < 0) {
    return 0;
  }
  if (n % 2 == 0) {
    return n / 2;
  }
  // Computed in unsigned arithmetic, which wraps instead of overflowing, for odd n above
  // 715827881; within that bound the result is the exact 3n + 1. Converting a wrapped value
  // back to int keeps its low 32 bits (defined from C++20, and what g++ and clang do before).
  const unsigned int next = 3U * static_cast<unsigned int>(n) + 1U;
  return static_cast<int>(next);
}
