#pragma once

// Writes every odd number from 1 up to `n` (`n` included when odd) to standard output, one per
// line, counting with a for loop. Writes nothing when `n` is below 1.
void printOddNumsFor(int n);
