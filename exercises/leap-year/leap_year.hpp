#pragma once

// Returns whether `y` is a leap year: before 1582 every year divisible by 4 (so 1400 and 0 are);
// after 1582 years divisible by 4 but not by 100; in any year, years divisible by 400. The year
// 1582 itself is not a leap year. Writes nothing.
bool checkLeapYear(int y);
