#pragma once

// Writes "All same" when `a`, `b` and `c` are equal, "All different" when no two of them are,
// and "Neither" when exactly two are, with no newline before or after the words.
void checkEqual(int a, int b, int c);
