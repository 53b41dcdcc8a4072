#pragma once

// Draws an `n` by `n` grid of cells to standard output: 2n + 1 lines of 3n + 1 characters,
// border lines such as "+--+--+" alternating with cell lines such as "|  |  |". For `n` of 0 or
// less it writes the one line "The grid can only have a positive number of rows and columns."
// instead.
void printGrid(int n);
