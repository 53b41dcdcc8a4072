// Prints "test3=" and the bill for 4000 units against a threshold of 4000.
// Reads no input.

#include <iostream>

#include "output_check.hpp"
#include "water_bill.hpp"

int main() {
  checkOutputAtExit();
  std::cout << "test3=" << waterBill(4000, 4000) << std::endl;
  return 0;
}
