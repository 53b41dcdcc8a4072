#pragma once

// Writes the first `size` elements of `arr` to standard output from the last to the first, one
// per line. `size` must not exceed the array's real length; a `size` of 0 or less writes
// nothing.
void printArrReverse(const int* arr, int size);
