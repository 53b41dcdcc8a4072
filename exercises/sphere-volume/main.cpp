// Prints the volumes of spheres of radius 7.3 and -3.2, one "volume: " line each.
// Reads no input.

#include "output_check.hpp"
#include "sphere_volume.hpp"

int main() {
  checkOutputAtExit();
  sphereVolume(7.3);
  sphereVolume(-3.2);
  return 0;
}
