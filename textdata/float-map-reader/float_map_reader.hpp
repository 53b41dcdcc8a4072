#pragma once

#include <string>

// Reads the file `fileName` line by line into `map`, a map of four rows of four doubles. Empty
// lines are skipped; each other line is cut at ',' by `split`, with `capacity` as the number of
// fields split may store (never more than two, whatever `capacity` says; a negative one counts
// as 0), and its leading number, as `std::stod` reads it, is stored in row k, column k, for the
// k-th such line (k from 0). Up to four lines are taken; once four are, one more line is read
// and left unconverted. No other cell is written.
//
// Returns the number of rows filled, or -1 when the file cannot be opened (`map` untouched). A
// line that does not begin with a number throws std::invalid_argument, and a number too large
// or too small for a double throws std::out_of_range; rows filled before the failing line stay
// filled.
int readFloatMap(std::string fileName, double map[][4], int capacity);

// The same for a map of `rows` rows: at most `rows` lines, and never more than four, are taken,
// and no row past `map[rows - 1]` is written. A negative `rows` counts as 0.
int readFloatMap(std::string fileName, double map[][4], int capacity, int rows);
