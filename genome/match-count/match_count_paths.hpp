// The scan paths behind countMatches, named so that tests, fuzz targets and benchmarks can run
// each one the processor offers. Nothing else needs this header.

#pragma once

#include <cstdint>
#include <string_view>

// The ways of counting: Shift-Or on 64-bit words, which runs anywhere, and two SIMD filters that
// test 32 (AVX2) or 64 (AVX-512BW) start positions per instruction.
enum class CountPath { kPortable, kAvx2, kAvx512 };

// Every path, from the plainest to the widest.
inline constexpr CountPath kCountPaths[] = {CountPath::kPortable, CountPath::kAvx2,
                                            CountPath::kAvx512};

// Returns whether this build and processor can run `path`. kPortable is always available.
bool countPathAvailable(CountPath path);

// Returns a short lower-case name of `path` ("portable", "avx2", "avx512").
const char* countPathName(CountPath path);

// Returns the widest available path; countMatches counts on it.
CountPath fastestCountPath();

// Returns how many times `pattern` occurs in `text`, overlaps included, counted on `path`, which
// must be available. `pattern` must not be empty; a text shorter than it, or empty, holds it 0
// times. Every path gives the same count, and each stays linear in the length of the text for any
// pattern.
std::uint64_t countOccurrences(CountPath path, std::string_view text, std::string_view pattern);

// Returns `count` as an int, or INT_MAX when it is larger.
int saturateCount(std::uint64_t count);
