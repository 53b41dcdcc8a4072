#pragma once

// Writes the Collatz sequence that starts at `n` to standard output: `n`, then each next value
// (half of an even value, three times an odd value plus one) after one space, ending with the
// first 1 ("6 3 10 5 16 8 4 2 1"). For `n` of 0 or less it writes "invalid number". It writes
// no newline, so consecutive calls run together. Values are held in 64 bits, enough for the
// whole sequence of every positive int start.
void printCollatz(int n);
