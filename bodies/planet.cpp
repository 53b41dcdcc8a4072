/*
 * Defines the global pi and the Planet members: each accessor returns or replaces one stored
 * field, and getVolume uses whatever value pi holds at the moment it is called.
 */
#include "planet.hpp"

#include <cmath>
#include <string>
#include <utility>

double pi = 3.141592653589793;

Planet::Planet() : radius(0.0) {}

Planet::Planet(std::string newName, double newRadius)
    : name(std::move(newName)), radius(newRadius) {}

std::string Planet::getName() { return name; }

void Planet::setName(std::string newName) { name = std::move(newName); }

double Planet::getRadius() { return radius; }

void Planet::setRadius(double newRadius) { radius = newRadius; }

double Planet::getVolume() {
  // The printed volumes depend on this exact factor and order of evaluation.
  double factor = pi * 1.33333333;
  // Example: radius 18.0 gives a cube of 5832.0, and times the factor 24429.02441324167.
  double cube = std::pow(radius, 3.0);
  return cube * factor;
}
