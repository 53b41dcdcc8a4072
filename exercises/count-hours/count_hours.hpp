#pragma once

// Returns the hours in month `m` (1 to 12) of a non-leap year, at 24 a day: 744 for the
// 31-day months, 720 for the 30-day ones and 672 for February. Any other `m` gives 0.
// Writes nothing.
int countHours(int m);
