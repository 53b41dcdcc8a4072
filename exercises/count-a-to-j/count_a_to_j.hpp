#pragma once

#include <string>

// Returns how many characters of `s` are capital letters 'A' to 'J', counting only up to the
// first NUL byte. Returns -1 when `s` is empty and -2 when no such letter is found, so any
// other result is at least 1. "ALL THE BEST" gives 5; lower-case letters never count.
int CountAtoJ(std::string s);
