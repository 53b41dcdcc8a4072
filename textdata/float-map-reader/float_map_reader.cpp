#include "float_map_reader.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "split.hpp"

namespace {

constexpr int kMaxRows = 4;
constexpr int kMaxFields = 2;

}  // namespace

int readFloatMap(std::string fileName, double map[][4], int capacity, int rows) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  const int rowLimit = std::min(rows, kMaxRows);
  std::string fields[kMaxFields];
  std::string line;
  int k = 0;
  while (std::getline(file, line) && k < rowLimit) {
    if (line.empty()) {
      continue;
    }
    split(line, ',', fields, std::min(capacity, kMaxFields));
    // The fields go unused: the line's leading number is kept, in the row's diagonal cell.
    map[k][k] = std::stod(line);
    ++k;
  }
  return k;
}

int readFloatMap(std::string fileName, double map[][4], int capacity) {
  return readFloatMap(std::move(fileName), map, capacity, kMaxRows);
}
