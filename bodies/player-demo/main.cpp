// Exercises the player record: checks a default player and a constructed one, printing "Success"
// for each check that holds, then alters the player and prints its name and points. Reads
// nothing.

#include <iostream>
#include <string>

#include "output_check.hpp"
#include "player.hpp"

int main() {
  checkOutputAtExit();
  Player player;
  std::string name = player.getName();
  double points = player.getPoints();
  if (name == "") {
    std::cout << "Success" << std::endl;
  }
  if (points == 0.0) {
    std::cout << "Success" << std::endl;
  }

  player = Player("Tobbie", 55.0);
  name = player.getName();
  points = player.getPoints();
  if (name == "Tobbie") {
    std::cout << "Success" << std::endl;
  }
  if (points == 55.0) {
    std::cout << "Success" << std::endl;
  }

  player.setName("Homeboy");
  player.setPoints(67.0);
  std::cout << "name:" << player.getName() << std::endl;
  std::cout << "points:" << player.getPoints() << std::endl;
  return 0;
}
