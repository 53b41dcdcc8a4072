// The one way a fuzz target reports a fault: FUZZ_CHECK(condition) traps when the condition is
// false, so that libFuzzer keeps the input as a crash, after naming the check on stderr.
//
//   FUZZ_CHECK(split(text, ',', fields, capacity) == expected);

#pragma once

#include <cstdio>

// Names the failed check and its place on stderr, then traps. Called by FUZZ_CHECK only.
[[noreturn]] inline void fuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: FUZZ_CHECK(%s) failed\n", file, line, condition);
  __builtin_trap();
}

// Traps, naming the condition, when `condition` is false.
#define FUZZ_CHECK(condition)                          \
  do {                                                 \
    if (!(condition)) {                                \
      fuzzCheckFailed(#condition, __FILE__, __LINE__); \
    }                                                  \
  } while (false)
