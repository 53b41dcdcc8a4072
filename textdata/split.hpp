#pragma once

#include <string>

// Cuts `text` at every `delimiter` and at every NUL character, and stores the non-empty pieces,
// in order, into `fields[0]`, `fields[1]`, ... Empty pieces (from a leading or trailing
// delimiter, or two in a row) are skipped; pieces are stored as they stand, without trimming.
//
// Returns the number of pieces stored, from 0 to `capacity`, or -1 when `text` holds more
// non-empty pieces than `capacity`; the first `capacity` pieces are then stored and the rest of
// the text is not looked at. `fields` must hold at least `capacity` elements; no element past
// `capacity` - 1, and none past the returned count, is ever written. A negative `capacity`
// counts as 0.
int split(std::string text, char delimiter, std::string* fields, int capacity);
