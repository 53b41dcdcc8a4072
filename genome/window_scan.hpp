#pragma once

#include <cstddef>
#include <string>

// Returns the largest number of positions at which one full-length window of `genome` (a
// substring as long as `sequence`) holds the same byte as `sequence`, over every such window.
// Returns 0 when `sequence` is empty or longer than `genome`. Runs on the widest instructions the
// processor offers and stops at the first window that matches at every position.
std::size_t maxWindowMatches(const std::string& genome, const std::string& sequence);

// Returns the same count as `maxWindowMatches`, always on plain 64-bit words whatever the
// processor offers, so that tests and benchmarks can reach that path on any machine.
std::size_t maxWindowMatchesPortable(const std::string& genome, const std::string& sequence);
