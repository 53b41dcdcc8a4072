#pragma once

#include <string>

// Returns how many times `pattern` occurs in `text` as an exact substring, overlapping
// occurrences included ("aa" occurs twice in "aaa"). Returns -1 when `pattern` is empty or
// `text` is empty, and 0 when `pattern` is longer than `text`. A count above INT_MAX (possible
// only for a text of over 2 GB) is returned as INT_MAX. Runs on the widest instructions the
// processor offers; the work is linear in the length of the text for every pattern.
int countMatches(std::string text, std::string pattern);
