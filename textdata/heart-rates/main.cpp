// Prints the name and heart rate of each of four built-in people whose rate is in the normal
// range. Reads no input.

#include <string>

#include "heart_rates.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  std::string names[4] = {"Joe", "Jack", "Amy", "Bob"};
  int rates[4] = {70, 80, 190, 100};
  printNormalHeartRates(names, rates, 4);
  return 0;
}
