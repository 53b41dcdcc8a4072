#pragma once

#include <string>

// Reads the file `fileName` line by line and stores the integer that each non-empty line starts
// with, as `std::stoi` reads it in base 10 (leading whitespace and a sign allowed, the rest of
// the line after the digits ignored), into `values[0]`, `values[1]`, ... Empty lines are
// skipped; a line of spaces or a lone carriage return is not empty. At most `capacity` values
// are stored; the lines after that are not converted.
//
// Returns the number of values stored, from 0 to `capacity`, or -1 when the file cannot be
// opened (`values` untouched). A line that does not start with a number throws
// std::invalid_argument, and a number outside the range of int throws std::out_of_range; the
// values stored before the failing line stay stored. A negative `capacity` counts as 0.
int getLinesFromFile(std::string fileName, int* values, int capacity);
