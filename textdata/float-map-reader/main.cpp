// Reads the comma-separated number files "DNEFile.txt" and "empty.txt" from the working
// directory into two small maps and prints how many rows each read filled (-1: no such file).
// A line that is not a number is reported on standard error, with exit status 1.

#include <iostream>
#include <stdexcept>
#include <string>

#include "float_map_reader.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  double first[2][4];
  double second[2][4];
  std::string fileName;
  try {
    fileName = "DNEFile.txt";
    int r1 = readFloatMap(fileName, first, 2);
    std::cout << "Function returned: " << r1 << "\n";
    fileName = "empty.txt";
    int r2 = readFloatMap(fileName, second, 2);
    std::cout << "Function returned: " << r2 << "\n";
  } catch (const std::invalid_argument&) {
    std::cerr << "float-map-reader: " << fileName << ": a line is not a valid number" << std::endl;
    return 1;
  } catch (const std::out_of_range&) {
    std::cerr << "float-map-reader: " << fileName << ": a number is out of range" << std::endl;
    return 1;
  }
  return 0;
}
