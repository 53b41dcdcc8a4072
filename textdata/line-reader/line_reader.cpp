#include "line_reader.hpp"

#include <fstream>
#include <ios>
#include <istream>
#include <string>

int getLinesFromStream(std::istream& in, const std::string& name, int* values, int capacity) {
  // A file buffer reports a failed read by throwing, which the stream turns into badbit; when
  // the very first read fails (a directory, say), nothing at all can be read.
  in.peek();
  if (in.bad()) {
    return -1;
  }
  std::string line;
  int count = 0;
  while (std::getline(in, line) && count < capacity) {
    if (line.empty()) {
      continue;
    }
    values[count] = std::stoi(line);
    ++count;
  }
  if (in.bad()) {
    throw std::ios_base::failure(name + ": read error");
  }
  return count;
}

int getLinesFromFile(std::string fileName, int* values, int capacity) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  return getLinesFromStream(file, fileName, values, capacity);
}
