#pragma once

#include <string>

// Reads the first line of the file `fileName` (the whole file when it holds no newline) and cuts
// it at ',' into at most two fields with `split`. Converts nothing and writes nothing.
//
// Returns -1 when the file cannot be opened, and 0 otherwise.
int calcPastries(std::string fileName);
