/*
 * Computes the volume of a sphere from its radius and writes it as one "volume: " line.
 */
#include "sphere_volume.hpp"

#include <cmath>
#include <iostream>

namespace {

const double kPi = 3.141592653589793;
const double kVolumeFactor = 4.0 / 3.0 * kPi;

}  // namespace

void sphereVolume(double r) {
  std::cout << "volume: " << std::pow(r, 3.0) * kVolumeFactor << std::endl;
}
