#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Returns the largest number of positions at which one full-length window of `genome` (a
// substring as long as `sequence`) holds the same byte as `sequence`, over every such window.
// Returns 0 when `sequence` is empty or longer than `genome`. Runs on the widest instructions the
// processor offers and stops at the first window that matches at every position.
std::size_t maxWindowMatches(const std::string& genome, const std::string& sequence);

// One window of a scan: its start in the genome (0-based) and its mismatches against the
// sequence, the positions at which the two bytes differ.
struct WindowHit {
  std::size_t start = 0;
  std::size_t mismatches = 0;
};

// Returns every full-length window of `genome` whose mismatches against `sequence` are at most
// `maxMismatches`, in start order. Returns nothing when `sequence` is empty or longer than
// `genome`. Comparison is byte for byte, as in maxWindowMatches.
std::vector<WindowHit> windowsWithin(std::string_view genome, std::string_view sequence,
                                     std::size_t maxMismatches);

// The windows of a genome that reach the fewest mismatches against a sequence.
struct BestWindows {
  std::size_t mismatches = 0;       // the fewest mismatches of any window
  std::size_t count = 0;            // how many windows have that many (0: no window at all)
  std::vector<std::size_t> starts;  // the first `maxStarts` of them, in start order
};

// Returns the fewest mismatches of any full-length window of `genome` against `sequence`, how
// many windows reach it, and the starts of the first `maxStarts` of those. When `sequence` is
// empty or longer than `genome`, count is 0 and starts is empty. sequence.size() minus
// `mismatches` is maxWindowMatches of the same texts.
BestWindows bestWindows(std::string_view genome, std::string_view sequence, std::size_t maxStarts);
