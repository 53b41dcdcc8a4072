// Prints how many capital letters A to J three built-in strings hold (-2 for none), one per
// line. Reads no input.

#include <iostream>

#include "count_a_to_j.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::cout << CountAtoJ("ALL THE BEST") << std::endl;
  std::cout << CountAtoJ("aabbccGhhiijj") << std::endl;
  std::cout << CountAtoJ("all the best") << std::endl;
  return 0;
}
