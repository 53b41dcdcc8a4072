#include "match_count.hpp"

#include <cstddef>
#include <vector>

// Knuth-Morris-Pratt: the text is read once, left to right, and never re-read. `matched` is how
// many leading bytes of the pattern the text has just shown. On a mismatch, or after a whole
// occurrence, the count falls back to the longest proper prefix of the pattern that also ends
// there (the pattern's prefix function, `border`), so overlapping occurrences are still found.
// The work is linear in the length of the text plus the length of the pattern.
int countMatches(std::string text, std::string pattern) {
  if (pattern.empty() || text.empty()) return -1;
  if (pattern.size() > text.size()) return 0;

  // border[k] is the length of the longest proper prefix of pattern[0..k] that is also its
  // suffix.
  std::vector<std::size_t> border(pattern.size(), 0);
  for (std::size_t k = 1, length = 0; k < pattern.size(); ++k) {
    while (length > 0 && pattern[k] != pattern[length]) length = border[length - 1];
    if (pattern[k] == pattern[length]) ++length;
    border[k] = length;
  }

  int count = 0;
  std::size_t matched = 0;
  for (const char byte : text) {
    while (matched > 0 && byte != pattern[matched]) matched = border[matched - 1];
    if (byte == pattern[matched]) ++matched;
    if (matched == pattern.size()) {
      ++count;
      matched = border[matched - 1];
    }
  }
  return count;
}
