#pragma once

#include "planet.hpp"

// Returns the index of the planet with the largest radius among planets[0] to
// planets[count - 1], the first one on a tie, or -1 when `count` is 0 or negative. The search
// starts from a radius of 0.0 at index 0, so when no radius is above 0.0 (or none is a number)
// the result is 0.
int maxRadius(Planet* planets, int count);
