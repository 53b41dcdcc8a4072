#include "float_map_reader.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "temp_dir.hpp"

namespace {

// A map with one guard row on each side of the rows handed to readFloatMap.
constexpr int kRows = 6;
constexpr double kUntouched = -999.5;

class Map {
 public:
  Map() {
    for (auto& row : cells_) {
      for (double& cell : row) {
        cell = kUntouched;
      }
    }
  }
  // The rows readFloatMap may fill.
  double (*rows())[4] { return cells_ + 1; }

  // Checks that cell [k][k] of the inner rows holds diagonal[k] and every other cell, guard
  // rows included, is untouched.
  void expectDiagonal(const std::vector<double>& diagonal) const {
    for (int r = 0; r < kRows; r++) {
      for (int c = 0; c < 4; c++) {
        int k = r - 1;
        std::size_t index = static_cast<std::size_t>(k);
        double expected =
            (k == c && k >= 0 && index < diagonal.size()) ? diagonal[index] : kUntouched;
        EXPECT_EQ(cells_[r][c], expected) << "row " << k << " column " << c;
      }
    }
  }

 private:
  double cells_[kRows][4];
};

struct ReadCase {
  const char* name;
  std::string contents;
  int capacity;
  int result;
  std::vector<double> diagonal;
};

TEST(ReadFloatMapTest, StoresTheLeadingNumberOfLineKInCellKK) {
  const ReadCase cases[] = {
      {"empty file", "", 4, 0, {}},
      {"only empty lines", "\n\n", 4, 0, {}},
      {"empty lines between and around", "\n1.5,2\n\n2.5\n\n3.5,1,1,1\n\n", 4, 3, {1.5, 2.5, 3.5}},
      {"more than four lines", "1\n2\n3\n4\n5\n6\n", 4, 4, {1, 2, 3, 4}},
      {"rows capped by a two-row map", "1\n2\n3\n4\n", 2, 2, {1, 2}},
      {"capacity above the field array", "1,2,3,4,5\n2,,3,4\n3\n", 7, 3, {1, 2, 3}},
      {"capacity 0", "1\n2\n", 0, 0, {}},
      {"negative capacity", "1\n2\n", -2, 0, {}},
      {"signs, spaces and exponents", "+5\n  -2.5e1,3\n.25\n", 4, 3, {5, -25, 0.25}},
      {"text after the number", "12abc\n", 4, 1, {12}},
      {"CR line endings", "1.5\r\n2\r\n", 4, 2, {1.5, 2}},
      {"no final newline", "1\n2", 4, 2, {1, 2}},
      {"bad line after the map is full", "1\n2\nx\n", 2, 2, {1, 2}},
  };
  TempDir dir;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("map.txt", c.contents);
    Map map;
    EXPECT_EQ(readFloatMap(file, map.rows(), c.capacity), c.result);
    map.expectDiagonal(c.diagonal);
  }
}

TEST(ReadFloatMapTest, MissingFileReturnsMinusOneAndLeavesTheMap) {
  TempDir dir;
  Map map;
  EXPECT_EQ(readFloatMap(dir.path("missing.txt"), map.rows(), 4), -1);
  map.expectDiagonal({});
}

TEST(ReadFloatMapTest, ConversionErrorsPassOutKeepingEarlierRows) {
  struct ErrorCase {
    const char* name;
    std::string contents;
    bool outOfRange;
    std::vector<double> diagonal;
  };
  const ErrorCase cases[] = {
      {"text first", "x,1,2,3\n", false, {}},      {"spaces only", "1\n  \n", false, {1}},
      {"lone carriage return", "\r\n", false, {}}, {"overflow", "1\n2\n1e999\n", true, {1, 2}},
      {"negative overflow", "-1e999,0", true, {}},
  };
  TempDir dir;
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("map.txt", c.contents);
    Map map;
    if (c.outOfRange) {
      EXPECT_THROW(readFloatMap(file, map.rows(), 4), std::out_of_range);
    } else {
      EXPECT_THROW(readFloatMap(file, map.rows(), 4), std::invalid_argument);
    }
    map.expectDiagonal(c.diagonal);
  }
}

}  // namespace
