// Prints the word counts of two built-in strings after the labels "test1=" and "test2=".
// Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "word_count.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "test1=" << getWordCount("Have a great day") << std::endl;
  std::cout << "test2=" << getWordCount("") << std::endl;
  return 0;
}
