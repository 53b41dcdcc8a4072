/*
 * One pass keeps the largest radius so far; the strict > never lets an equal or NaN radius replace
 * it.
 */
#include "planet_max_radius.hpp"

#include "planet.hpp"

int maxRadius(Planet* planets, int count) {
  if (count <= 0) {
    return -1;
  }
  double best = 0.0;
  int index = 0;
  for (int i = 0; i < count; ++i) {
    if (planets[i].getRadius() > best) {
      best = planets[i].getRadius();
      index = i;
    }
  }
  return index;
}
