// Carries the planet record and pi and does nothing with them: it prints nothing and reads
// nothing.

#include "output_check.hpp"
#include "planet.hpp"

int main() {
  checkOutputAtExit();
  return 0;
}
