// The random standard inputs stdin-stress feeds a program.

#pragma once

#include <cstdint>
#include <string>

// Returns input `index` of `seed`: empty for index 0, otherwise up to 60 tokens of the kinds a
// person or a careless script might type at a prompt (menu digits, the edges of int, 20-digit
// numbers, nan, 1e400, words, punctuation, raw bytes with NUL, tokens of 10 to 100 KB), joined by
// spaces, newlines, CRLF, tabs or nothing. The same seed and index always give the same bytes.
std::string makeInput(std::uint64_t seed, std::uint64_t index);
