#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "locate_options.hpp"
#include "locate_search.hpp"

// Reads the patterns `options` names: each -p text, named by itself, or every record of the
// pattern file, named by its whole header. Throws InputError when the file cannot be read, holds
// no record, or holds a record with an empty sequence.
std::vector<Pattern> loadPatterns(const LocateOptions& options);

// Runs genome-locate: searches each genome file in turn, record by record, and writes the rows
// to `out`; messages (errors, notes, progress) go to `err`, progress only when `err` is a
// terminal and a run passes a second. Stops at the first file that cannot be read, after
// writing the rows found before it, and at the first failed write to `out`, the program's
// standard output, whose errno it passes to noteOutputError for the exit check to report.
// Returns the exit status: 0, or 1 on an input error or a write error.
int runLocate(const LocateOptions& options, std::FILE* out, std::FILE* err);
