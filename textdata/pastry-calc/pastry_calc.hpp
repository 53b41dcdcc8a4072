#pragma once

#include <istream>
#include <string>

// Reads the first line of the file `fileName` (the whole file when it holds no newline) and cuts
// it at ',' into at most two fields with `split`. Converts nothing and writes nothing.
//
// Returns 0, or -1 when the file cannot be opened, or opens but cannot be read at all, as a
// directory. A read error after the file's first read, before the first line's end, throws
// std::ios_base::failure, whose message names the file.
int calcPastries(std::string fileName);

// The same, reading the stream `in`, named `name` in the read error's message. Returns -1 when
// the stream's first read fails.
int calcPastries(std::istream& in, const std::string& name);
