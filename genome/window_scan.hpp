#pragma once

#include <cstddef>
#include <string>

// Returns the largest number of positions at which one full-length window of `genome` (a
// substring as long as `sequence`) holds the same byte as `sequence`, over every such window.
// Returns 0 when `sequence` is empty or longer than `genome`. Runs on the widest instructions the
// processor offers and stops at the first window that matches at every position.
std::size_t maxWindowMatches(const std::string& genome, const std::string& sequence);

// Returns the same count as `maxWindowMatches`, always on 64-bit words (with the processor's
// popcount instruction where it has one) and never on vector instructions, so that tests and
// benchmarks reach that path on any machine.
std::size_t maxWindowMatchesPortable(const std::string& genome, const std::string& sequence);
