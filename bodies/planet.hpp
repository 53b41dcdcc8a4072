#pragma once

#include <string>

// The circle constant used by `Planet::getVolume`, read on every call.
extern double pi;

// A planet: a name and a radius in any unit, stored exactly as given (zero and negative radii
// included).
class Planet {
 public:
  // Makes a planet with an empty name and a radius of 0.0.
  Planet();
  // Makes a planet with the given name and radius.
  Planet(std::string newName, double newRadius);

  std::string getName();
  void setName(std::string newName);
  double getRadius();
  void setRadius(double newRadius);

  // Returns the volume of a sphere of this radius as pow(radius, 3.0) * (pi * 1.33333333): the
  // factor is that eight-digit constant, not 4/3. A negative radius gives a negative volume.
  double getVolume();

 private:
  std::string name;
  double radius;
};
