#pragma once

#include <string>

// Returns the base-2 digits of `n`, most significant first, computed recursively ("0" for 0,
// "1011" for 11). A negative `n` gives "0" followed by the digits of its magnitude: -1 gives
// "01", -11 gives "01011". The recursion is at most 32 calls deep.
std::string decimalToBinaryRecursive(int n);
