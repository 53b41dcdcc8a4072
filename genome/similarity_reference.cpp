/*
 * Plain reference forms of the similarity scores: each compares byte by byte, cuts every window
 * with substr, and returns 0 (the count returns -1) on unusable input, so faster forms can be
 * checked against it.
 */
#include "similarity_reference.hpp"

#include <cstddef>

double referenceCalcSimScore(std::string first, std::string second) {
  const double length = static_cast<double>(first.length());
  const double otherLength = static_cast<double>(second.length());
  if (length != otherLength || first.empty()) return 0.0;
  double mismatches = 0.0;
  for (int i = 0; i < length; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (first[at] != second[at]) mismatches = 1.0 + mismatches;
  }
  return (length - mismatches) / length;
}

double referenceFindBestSimScore(std::string genome, std::string sequence) {
  if (sequence.length() > genome.length()) return 0.0;
  double best = 0.0;
  // A window starting in the last sequence.length() - 1 bytes comes out short and scores 0, so
  // only full windows count; an empty sequence also gives 0.
  for (int i = 0; static_cast<std::size_t>(i) < genome.length(); ++i) {
    const std::string window = genome.substr(static_cast<std::size_t>(i), sequence.length());
    const double score = referenceCalcSimScore(window, sequence);
    if (score > best) best = score;
  }
  return best;
}

int referenceCountMatches(std::string text, std::string pattern) {
  if (pattern.empty() || text.empty()) return -1;
  int count = 0;
  for (int i = 0; static_cast<std::size_t>(i) < text.length(); ++i) {
    if (text.substr(static_cast<std::size_t>(i), pattern.length()) == pattern) ++count;
  }
  return count;
}
