/*
 * Draws one line per row, four characters each: '*' where a cell is at or below the level, and '_'
 * otherwise, including for NaN.
 */
#include "flood_map.hpp"

#include <iostream>

void floodMap(double map[][4], int rows, double level) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (map[i][j] <= level) {
        std::cout << "*";
      } else {
        std::cout << "_";
      }
    }
    std::cout << std::endl;
  }
}
