#pragma once

#include <string>

// Returns how many times `pattern` occurs in `text` as an exact substring, overlapping
// occurrences included ("aa" occurs twice in "aaa"). Returns -1 when `pattern` is empty or
// `text` is empty, and 0 when `pattern` is longer than `text`.
int countMatches(std::string text, std::string pattern);
