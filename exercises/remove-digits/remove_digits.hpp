#pragma once

#include <string>

// Returns `s` without its decimal digit characters '0' to '9'; every other byte (letters,
// spaces, signs, points, punctuation) stays, in order. "a1b2" gives "ab", "-3.5" gives "-.".
std::string removeDigits(std::string s);
