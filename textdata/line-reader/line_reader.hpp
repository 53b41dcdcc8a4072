#pragma once

#include <istream>
#include <string>

// Reads the file `fileName` line by line and stores the integer that each non-empty line starts
// with, as `std::stoi` reads it in base 10 (leading whitespace and a sign allowed, the rest of
// the line after the digits ignored), into `values[0]`, `values[1]`, ... Empty lines are
// skipped; a line of spaces or a lone carriage return is not empty. At most `capacity` values
// are stored; once they are, one more line is read and left unconverted.
//
// Returns the number of values stored, from 0 to `capacity`, or -1 when the file cannot be
// opened, or opens but cannot be read at all, as a directory (`values` untouched). A line that
// does not start with a number throws std::invalid_argument, and a number outside the range of
// int throws std::out_of_range. A read error after the file's first read, the extra line's read
// included, throws std::ios_base::failure, whose message names the file: it never passes for
// the end of the file. The values stored before the failing line stay stored. A negative
// `capacity` counts as 0.
int getLinesFromFile(std::string fileName, int* values, int capacity);

// The same, reading the stream `in`, named `name` in the read error's message. Returns -1 when
// the stream's first read fails.
int getLinesFromStream(std::istream& in, const std::string& name, int* values, int capacity);
