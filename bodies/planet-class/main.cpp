// Carries the planet record and pi and does nothing with them: it prints nothing and reads
// nothing.

#include "planet.hpp"

int main() { return 0; }
