#pragma once

#include <string>

// A player: a name and a points total, stored exactly as given.
class Player {
 public:
  // Makes a player with an empty name and 0.0 points.
  Player();
  // Makes a player with the given name and points.
  Player(std::string newName, double newPoints);

  std::string getName();
  double getPoints();
  void setName(std::string newName);
  void setPoints(double newPoints);

 private:
  std::string name;
  double points;
};
