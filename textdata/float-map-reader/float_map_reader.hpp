#pragma once

#include <string>

// Reads the file `fileName` line by line into `map`, rows of four doubles. Empty lines are
// skipped; each other line is cut at ',' by `split` and its leading number, as `std::stod` reads
// it, is stored in row k, column k, for the k-th such line (k from 0). At most four lines, and
// at most `capacity` lines, are taken: `capacity` is the number of rows of `map`, and it also
// caps the fields `split` takes from a line, which never exceed two. No other cell is written.
//
// Returns the number of rows filled, or -1 when the file cannot be opened (`map` untouched). A
// line that does not begin with a number throws std::invalid_argument, and a number too large or
// too small for a double throws std::out_of_range; rows filled before the failing line stay
// filled. A negative `capacity` counts as 0.
int readFloatMap(std::string fileName, double map[][4], int capacity);
