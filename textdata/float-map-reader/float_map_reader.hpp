#pragma once

#include <istream>
#include <string>

// Reads the file `fileName` line by line into `map`, a map of four rows of four doubles. Empty
// lines are skipped; each other line is cut at ',' by `split`, with `capacity` as the number of
// fields split may store (never more than two, whatever `capacity` says; a negative one counts
// as 0), and its leading number, as `std::stod` reads it, is stored in row k, column k, for the
// k-th such line (k from 0). Up to four lines are taken; once four are, one more line is read
// and left unconverted. No other cell is written.
//
// Returns the number of rows filled, or -1 when the file cannot be opened, or opens but cannot
// be read at all, as a directory (`map` untouched). A line that does not begin with a number
// throws std::invalid_argument, and a number too large or too small for a double throws
// std::out_of_range. A read error after the file's first read, the extra line's read included,
// throws std::ios_base::failure, whose message names the file: it never passes for the end of
// the file. Rows filled before the failing line stay filled.
int readFloatMap(std::string fileName, double map[][4], int capacity);

// The same for a map of `rows` rows: at most `rows` lines, and never more than four, are taken,
// and no row past `map[rows - 1]` is written. A negative `rows` counts as 0.
int readFloatMap(std::string fileName, double map[][4], int capacity, int rows);

// The same, reading the stream `in`, named `name` in the read error's message. Returns -1 when
// the stream's first read fails.
int readFloatMap(std::istream& in, const std::string& name, double map[][4], int capacity,
                 int rows);
