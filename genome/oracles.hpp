// The scoring, the window scan and the count in their plain, slow form, word for word as the
// programs' functions are defined: the oracles that tests, fuzz targets and benchmarks hold the
// fast versions against. Nothing ships with them.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "window_scan.hpp"

// Returns the share of equal positions of two equal-length sequences, counting the mismatches in a
// double and dividing at the end. Returns 0.0 for unequal lengths or an empty `first`.
double referenceCalcSimScore(std::string first, std::string second);

// Returns the best `referenceCalcSimScore` of a copy of every window of `genome` (cut short at the
// end) against `sequence`. Returns 0.0 when `sequence` is longer than `genome`.
double referenceFindBestSimScore(std::string genome, std::string sequence);

// Returns how many substrings of `text`, one copied at every start position, equal `pattern`.
// Returns -1 when `pattern` or `text` is empty.
int referenceCountMatches(std::string text, std::string pattern);

// Return what windowsWithin and bestWindows return, by comparing every window byte for byte.
std::vector<WindowHit> referenceWindowsWithin(std::string_view genome, std::string_view sequence,
                                              std::size_t maxMismatches);
BestWindows referenceBestWindows(std::string_view genome, std::string_view sequence,
                                 std::size_t maxStarts);
