#include "line_reader.hpp"

#include <fstream>
#include <string>

int getLinesFromFile(std::string fileName, int* values, int capacity) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  std::string line;
  int count = 0;
  while (std::getline(file, line) && count < capacity) {
    if (line.empty()) {
      continue;
    }
    values[count] = std::stoi(line);
    count++;
  }
  return count;
}
