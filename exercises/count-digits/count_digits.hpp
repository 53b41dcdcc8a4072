#pragma once

// Returns the number of decimal digits of `n`, the sign not counted: 1 for 0 and for -7, 2 for
// 10, and 10 for the smallest int. Writes nothing.
int countDigits(int n);
