// The window scan on a chosen kernel, for tests and benchmarks that must reach every kernel the
// processor has. Programs call the functions of window_scan.hpp, which pick the widest one.

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "window_scan.hpp"

// The kernels of the window scan, from the plainest to the widest.
enum class ScanPath {
  kPlain,     // 64-bit words, portable C++
  kPopcount,  // 64-bit words with the x86-64 popcount instruction
  kAvx2,      // four windows per 256-bit vector, popcount by nibble lookup
  kAvx512,    // eight windows per 512-bit vector, with the 64-bit vector popcount
};

inline constexpr ScanPath kScanPaths[] = {ScanPath::kPlain, ScanPath::kPopcount, ScanPath::kAvx2,
                                          ScanPath::kAvx512};

// Returns a short name of `path` ("plain", "popcount", "avx2", "avx512").
const char* scanPathName(ScanPath path);

// Returns whether this build and processor can run `path`. kPlain is always available.
bool scanPathAvailable(ScanPath path);

// Return the same as maxWindowMatches, windowsWithin and bestWindows, computed on `path`. A path
// the processor lacks (see scanPathAvailable) runs on kPlain instead.
std::size_t maxWindowMatchesOn(ScanPath path, std::string_view genome, std::string_view sequence);
std::vector<WindowHit> windowsWithinOn(ScanPath path, std::string_view genome,
                                       std::string_view sequence, std::size_t maxMismatches);
BestWindows bestWindowsOn(ScanPath path, std::string_view genome, std::string_view sequence,
                          std::size_t maxStarts);
