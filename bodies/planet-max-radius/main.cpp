// Finds the planet with the largest radius in two built-in arrays and prints, for each, its
// name, radius and volume on lines of their own. Reads nothing.

#include <iostream>

#include "output_check.hpp"
#include "planet.hpp"
#include "planet_max_radius.hpp"

int main() {
  checkOutputAtExit();
  Planet planets[5];
  planets[0] = Planet("COOOL WORLD", 12.0);
  planets[1] = Planet("FUN TIMES WORLD", 66.0);
  int largest = maxRadius(planets, 2);
  std::cout << planets[largest].getName() << std::endl;
  std::cout << planets[largest].getRadius() << std::endl;
  std::cout << planets[largest].getVolume() << std::endl;

  Planet otherPlanets[3];
  otherPlanets[0] = Planet("DASH WORLD", 2200.0);
  otherPlanets[1] = Planet("FAST WORLD", 4545.0);
  otherPlanets[2] = Planet("LIT FUN WORLD", 1322.0);
  largest = maxRadius(otherPlanets, 3);
  std::cout << otherPlanets[largest].getName() << std::endl;
  std::cout << otherPlanets[largest].getRadius() << std::endl;
  std::cout << otherPlanets[largest].getVolume() << std::endl;
  return 0;
}
