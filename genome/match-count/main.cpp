// Prints how often four built-in patterns occur in their texts, one "testN=" line each.
// Reads no input.

#include <iostream>

#include "match_count.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "test1=" << countMatches("jjjjjjjj", "j") << std::endl;
  std::cout << "test2=" << countMatches("skooupsk", "sk") << std::endl;
  std::cout << "test3=" << countMatches("", "") << std::endl;
  std::cout << "test4=" << countMatches("g", "gg") << std::endl;
  return 0;
}
