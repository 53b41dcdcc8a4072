// Prints the best window similarity score of four built-in sequences within their genomes, one
// "testN=" line each. Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "similarity.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "test1=" << findBestSimScore("ATA", "ATAT") << std::endl;
  std::cout << "test2=" << findBestSimScore("", "AT") << std::endl;
  std::cout << "test3=" << findBestSimScore("ATACCC", "AGG") << std::endl;
  std::cout << "test4=" << findBestSimScore("ATACCCAHSHYTEGSG", "AGGDHDHSGGGATRTT") << std::endl;
  return 0;
}
