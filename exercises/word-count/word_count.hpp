#pragma once

#include <string>

// Returns the number of words in `s`, taken as the number of space characters (code 32) plus
// one; returns 0 for the empty string. Every space counts, leading, trailing and repeated ones
// included ("a  b" gives 3); tabs and newlines do not separate words.
int getWordCount(std::string s);
