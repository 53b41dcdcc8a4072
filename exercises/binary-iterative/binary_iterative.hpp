#pragma once

#include <string>

// Returns the base-2 digits of `n`, most significant first, with no sign and no leading zeros
// ("0" for 0, "1011" for 11). A negative `n` gives the empty string.
std::string decimalToBinaryIterative(int n);
