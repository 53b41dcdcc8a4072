#include "split.hpp"

#include <cstddef>
#include <string>

int split(std::string text, char delimiter, std::string* fields, int capacity) {
  int stored = 0;
  std::size_t start = 0;
  // The position just past the last character reads as NUL, so it closes the last piece.
  for (std::size_t p = 0; p <= text.size(); ++p) {
    char c = p < text.size() ? text[p] : '\0';
    if (c != delimiter && c != '\0') {
      continue;
    }
    if (p != start) {
      if (stored >= capacity) {
        return -1;
      }
      fields[stored] = text.substr(start, p - start);
      stored++;
    }
    start = p + 1;
  }
  return stored;
}
