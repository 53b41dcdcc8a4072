#include "pastry_calc.hpp"

#include <fstream>
#include <string>

#include "split.hpp"

int calcPastries(std::string fileName) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  std::string line;
  std::getline(file, line);
  std::string fields[2];
  split(line, ',', fields, 2);
  return 0;
}
