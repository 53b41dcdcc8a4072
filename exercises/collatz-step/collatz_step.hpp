#pragma once

// Returns the Collatz value that follows `n`: `n` / 2 for an even `n` (0 included), 3n + 1 for
// an odd `n`, and 0 for any negative `n`. An odd `n` must be at most 715827881 so that 3n + 1
// fits in an int; above that the result wraps around modulo 2^32 instead of being the true
// next value. Writes nothing.
int collatzStep(int n);
