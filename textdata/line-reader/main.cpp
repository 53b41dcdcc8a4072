// Reads the one-integer-per-line files "fileName.txt" and "empty.txt" from the working directory
// and prints, for each, how many values it read (-1: no such file, or one that cannot be read at
// all, as a directory) and then the values. A line that is not a number, or a read error partway
// through a file, is reported on standard error, with exit status 1.

#include <ios>
#include <iostream>
#include <stdexcept>
#include <string>

#include "line_reader.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  int first[4];
  int second[4];
  std::string fileName;
  try {
    fileName = "fileName.txt";
    int r1 = getLinesFromFile(fileName, first, 4);
    std::cout << "Function returned: " << r1 << "\n";
    for (int i = 0; i < r1; ++i) {
      std::cout << first[i] << std::endl;
    }
    fileName = "empty.txt";
    int r2 = getLinesFromFile(fileName, second, 4);
    std::cout << "Function returned: " << r2 << "\n";
    for (int i = 0; i < r2; ++i) {
      std::cout << second[i] << std::endl;
    }
  } catch (const std::invalid_argument&) {
    std::cerr << "line-reader: " << fileName << ": a line is not a valid integer" << std::endl;
    return 1;
  } catch (const std::out_of_range&) {
    std::cerr << "line-reader: " << fileName << ": a number is out of range" << std::endl;
    return 1;
  } catch (const std::ios_base::failure&) {
    std::cerr << "line-reader: " << fileName << ": read error" << std::endl;
    return 1;
  }
  return 0;
}
