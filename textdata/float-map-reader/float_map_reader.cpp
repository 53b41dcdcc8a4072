#include "float_map_reader.hpp"

#include <algorithm>
#include <fstream>
#include <ios>
#include <istream>
#include <string>
#include <utility>

#include "split.hpp"

namespace {

constexpr int kMaxRows = 4;
constexpr int kMaxFields = 2;

}  // namespace

int readFloatMap(std::istream& in, const std::string& name, double map[][4], int capacity,
                 int rows) {
  // A file buffer reports a failed read by throwing, which the stream turns into badbit; when
  // the very first read fails (a directory, say), nothing at all can be read.
  in.peek();
  if (in.bad()) {
    return -1;
  }
  const int rowLimit = std::min(rows, kMaxRows);
  std::string fields[kMaxFields];
  std::string line;
  int k = 0;
  while (std::getline(in, line) && k < rowLimit) {
    if (line.empty()) {
      continue;
    }
    split(line, ',', fields, std::min(capacity, kMaxFields));
    // The fields go unused: the line's leading number is kept, in the row's diagonal cell.
    map[k][k] = std::stod(line);
    ++k;
  }
  if (in.bad()) {
    throw std::ios_base::failure(name + ": read error");
  }
  return k;
}

int readFloatMap(std::string fileName, double map[][4], int capacity, int rows) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  return readFloatMap(file, fileName, map, capacity, rows);
}

int readFloatMap(std::string fileName, double map[][4], int capacity) {
  return readFloatMap(std::move(fileName), map, capacity, kMaxRows);
}
