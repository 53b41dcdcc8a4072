#pragma once

// Draws the first `rows` rows of `map` against the water level `level`: one line per row, with
// "*" for a cell at or below `level` (under water) and "_" for a cell above it, four characters
// and then std::endl. A NaN cell or a NaN level draws "_". A `rows` of 0 or less draws nothing.
void floodMap(double map[][4], int rows, double level);
