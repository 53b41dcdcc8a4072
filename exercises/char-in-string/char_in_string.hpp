#pragma once

#include <string>

// Writes each character of `s` on a line of its own to standard output, or the line
// "Given string is empty!" when `s` is empty.
void printCharInString(std::string s);
