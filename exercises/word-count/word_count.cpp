/*
 * Counts the spaces and adds one, and returns 0 only for empty input.
 */
#include "word_count.hpp"

#include <string>

int getWordCount(std::string s) {
  if (s.empty()) {
    return 0;
  }
  int count = 1;
  for (char c : s) {
    if (c == ' ') {
      ++count;
    }
  }
  return count;
}
