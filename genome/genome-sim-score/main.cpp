// Prints the similarity score of four built-in pairs of sequences, one "testN=" line each.
// Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "similarity.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "test1=" << calcSimScore("", "jake") << std::endl;
  std::cout << "test2=" << calcSimScore("jakers", "jake") << std::endl;
  std::cout << "test3=" << calcSimScore("AT", "AT") << std::endl;
  std::cout << "test4=" << calcSimScore("ATTTTGADAG", "ATATTTADAA") << std::endl;
  return 0;
}
