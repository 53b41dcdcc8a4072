// Asks for a radius on standard input and prints the volume and surface area of a sphere of
// that radius. A token that is not a number reads as 0; when input ends before the radius, the
// program stops after its prompt.

#include <cmath>
#include <iostream>

#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  const double pi = 3.141592653589793;
  const double volumeFactor = 4.0 / 3.0 * pi;
  const double surfaceFactor = 4.0 * pi;

  std::cout << "Enter a radius: " << std::endl;
  // Nothing is computed from a radius that never came.
  std::cin >> std::ws;
  if (std::cin.eof()) {
    return 0;
  }
  // A failed read keeps what the stream stored: 0 for a word, the largest double for a number
  // too large to hold.
  double r = 0.0;
  std::cin >> r;

  std::cout << "volume: " << std::pow(r, 3.0) * volumeFactor << std::endl;
  std::cout << "surface area: " << std::pow(r, 2.0) * surfaceFactor << std::endl;
  return 0;
}
