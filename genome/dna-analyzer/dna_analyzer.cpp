/*
 * Prints the menu, then reads the option with formatted extraction and leaves any read failure on
 * std::cin for the caller to check.
 */
#include "dna_analyzer.hpp"

#include <iostream>

int showMenu() {
  std::cout << "Select a numerical option:" << std::endl;
  std::cout << "=== menu ===" << std::endl;
  std::cout << "1. Find similarity score" << std::endl;
  std::cout << "2. Find the best similarity score" << std::endl;
  std::cout << "3. Analyze the genome sequences" << std::endl;
  std::cout << "4. Quit" << std::endl;
  int option = 0;
  std::cin >> option;
  return option;
}
