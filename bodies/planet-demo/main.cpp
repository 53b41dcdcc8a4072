// Exercises the planet record: checks a default planet and a constructed one, printing
// "Good stuff" for each check that holds, then alters the planet and prints its name, radius and
// volume. Reads nothing.

#include <iostream>
#include <string>

#include "output_check.hpp"
#include "planet.hpp"

int main() {
  checkOutputAtExit();
  Planet planet;
  std::string name = planet.getName();
  double radius = planet.getRadius();
  if (name == "") {
    std::cout << "Good stuff" << std::endl;
  }
  if (radius == 0.0) {
    std::cout << "Good stuff" << std::endl;
  }

  planet = Planet("Jerry World", 15.0);
  name = planet.getName();
  radius = planet.getRadius();
  if (name == "Jerry World") {
    std::cout << "Good stuff" << std::endl;
  }
  if (radius == 15.0) {
    std::cout << "Good stuff" << std::endl;
  }

  planet.setName("Facts World");
  planet.setRadius(18.0);
  std::cout << "name:" << planet.getName() << std::endl;
  std::cout << "radius:" << planet.getRadius() << std::endl;
  std::cout << "volume:" << planet.getVolume() << std::endl;
  return 0;
}
