// Draws two built-in height maps against a water level: "*" under water, "_" above it.
// Reads no input.

#include "flood_map.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  double first[4][4] = {{5.9064, 15.7541, 6.11483, 11.3928},
                        {16.8498, 5.736, 9.33342, 6.36095},
                        {3.18645, 16.935, 4.7506, 9.63635},
                        {2.22407, 0.815145, 0.298158, 13.466}};
  floodMap(first, 4, 7.3);

  double second[2][4] = {{3.6, 19.95, 4.7506, 9.63635}, {2.22407, 1.815145, 1.498158, 13.466}};
  floodMap(second, 2, 1.3);
  return 0;
}
