// Reads the comma-separated number files "DNEFile.txt" and "empty.txt" from the working
// directory into two small maps and prints how many rows each read filled (-1: no such file, or
// one that cannot be read at all, as a directory). A line that is not a number, or a read error
// partway through a file, is reported on standard error, with exit status 1.

#include <ios>
#include <iostream>
#include <stdexcept>
#include <string>

#include "float_map_reader.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  constexpr int kRows = 2;
  double first[kRows][4];
  double second[kRows][4];
  std::string fileName;
  try {
    fileName = "DNEFile.txt";
    int r1 = readFloatMap(fileName, first, 2, kRows);
    std::cout << "Function returned: " << r1 << "\n";
    fileName = "empty.txt";
    int r2 = readFloatMap(fileName, second, 2, kRows);
    std::cout << "Function returned: " << r2 << "\n";
  } catch (const std::invalid_argument&) {
    std::cerr << "float-map-reader: " << fileName << ": a line is not a valid number" << std::endl;
    return 1;
  } catch (const std::out_of_range&) {
    std::cerr << "float-map-reader: " << fileName << ": a number is out of range" << std::endl;
    return 1;
  } catch (const std::ios_base::failure&) {
    std::cerr << "float-map-reader: " << fileName << ": read error" << std::endl;
    return 1;
  }
  return 0;
}
