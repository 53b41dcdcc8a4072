#include "pastry_calc.hpp"

#include <fstream>
#include <ios>
#include <istream>
#include <string>

#include "split.hpp"

int calcPastries(std::istream& in, const std::string& name) {
  // A file buffer reports a failed read by throwing, which the stream turns into badbit; when
  // the very first read fails (a directory, say), nothing at all can be read.
  in.peek();
  if (in.bad()) {
    return -1;
  }
  std::string line;
  std::getline(in, line);
  if (in.bad()) {
    throw std::ios_base::failure(name + ": read error");
  }
  std::string fields[2];
  split(line, ',', fields, 2);
  return 0;
}

int calcPastries(std::string fileName) {
  std::ifstream file(fileName);
  if (!file.is_open()) {
    return -1;
  }
  return calcPastries(file, fileName);
}
