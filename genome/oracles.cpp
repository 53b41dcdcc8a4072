/*
 * Plain reference forms of the scores, the window scan and the count, each comparing or copying
 * every window in turn. The two window scans share mismatchesUpTo, which stops counting once a
 * window exceeds their limit, so a poor window costs little without changing any result.
 */
#include "oracles.hpp"

#include <cstddef>

double referenceCalcSimScore(std::string first, std::string second) {
  const double length = static_cast<double>(first.length());
  const double otherLength = static_cast<double>(second.length());
  // An empty `first` returns here; otherwise the final division would be 0.0 / 0.0.
  if (length != otherLength || first.empty()) {
    return 0.0;
  }
  double mismatches = 0.0;
  for (int i = 0; i < length; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (first[at] != second[at]) {
      mismatches = 1.0 + mismatches;
    }
  }
  // For example, 4 positions with 1 mismatch give (4 - 1) / 4 = 0.75.
  return (length - mismatches) / length;
}

double referenceFindBestSimScore(std::string genome, std::string sequence) {
  if (sequence.length() > genome.length()) {
    return 0.0;
  }
  double best = 0.0;
  for (int i = 0; static_cast<std::size_t>(i) < genome.length(); ++i) {
    // substr cuts windows short near the end; their unequal length makes them score 0.0, so they
    // never raise `best`.
    const std::string window = genome.substr(static_cast<std::size_t>(i), sequence.length());
    const double score = referenceCalcSimScore(window, sequence);
    if (score > best) {
      best = score;
    }
  }
  return best;
}

int referenceCountMatches(std::string text, std::string pattern) {
  if (pattern.empty() || text.empty()) {
    return -1;
  }
  int count = 0;
  for (int i = 0; static_cast<std::size_t>(i) < text.length(); ++i) {
    // Near the end the copy is shorter than `pattern` and cannot match: "aaa" against "aa" matches
    // at starts 0 and 1 only, giving 2.
    if (text.substr(static_cast<std::size_t>(i), pattern.length()) == pattern) {
      ++count;
    }
  }
  return count;
}

namespace {

// The mismatches of the window of `genome` at `start` against `sequence`, counted up to the first
// one past `limit`.
std::size_t mismatchesUpTo(std::string_view genome, std::size_t start, std::string_view sequence,
                           std::size_t limit) {
  std::size_t mismatches = 0;
  // The loop leaves once the count reaches limit + 1, so callers only test whether the result is
  // above the limit.
  for (std::size_t i = 0; i < sequence.size() && mismatches <= limit; ++i) {
    if (genome[start + i] != sequence[i]) {
      ++mismatches;
    }
  }
  return mismatches;
}

}  // namespace

std::vector<WindowHit> referenceWindowsWithin(std::string_view genome, std::string_view sequence,
                                              std::size_t maxMismatches) {
  std::vector<WindowHit> hits;
  if (sequence.empty() || sequence.size() > genome.size()) {
    return hits;
  }
  for (std::size_t start = 0; start + sequence.size() <= genome.size(); ++start) {
    const std::size_t mismatches = mismatchesUpTo(genome, start, sequence, maxMismatches);
    if (mismatches <= maxMismatches) {
      hits.push_back({start, mismatches});
    }
  }
  return hits;
}

BestWindows referenceBestWindows(std::string_view genome, std::string_view sequence,
                                 std::size_t maxStarts) {
  BestWindows best;
  if (sequence.empty() || sequence.size() > genome.size()) {
    return best;
  }
  // Starting at the largest possible count lets the first window always tie or win.
  best.mismatches = sequence.size();
  for (std::size_t start = 0; start + sequence.size() <= genome.size(); ++start) {
    // Windows worse than the best so far stop early and fail both tests below.
    const std::size_t mismatches = mismatchesUpTo(genome, start, sequence, best.mismatches);
    if (mismatches < best.mismatches) {
      best.mismatches = mismatches;
      best.count = 0;
      best.starts.clear();
    }
    if (mismatches == best.mismatches) {
      ++best.count;
      // `count` keeps rising past `maxStarts`; only the list of starts is capped.
      if (best.starts.size() < maxStarts) {
        best.starts.push_back(start);
      }
    }
  }
  return best;
}
