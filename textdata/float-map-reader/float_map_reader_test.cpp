/*
 * Tests readFloatMap on files written into a temporary directory and on a stream that fails after
 * a set number of bytes. Each case hands it the four inner rows of a fresh Map, then checks the
 * return value and every cell. The cases expect the k-th stored line to land only in cell [k][k],
 * at most four lines to be taken, and the guard rows and off-diagonal cells to keep kUntouched.
 * Rows stored before a conversion or read error must stay stored.
 */
#include "float_map_reader.hpp"

#include <filesystem>
#include <ios>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "failing_stream.hpp"
#include "temp_dir.hpp"

namespace {

// A map of four rows with one guard row on each side of them.
constexpr int kRows = 6;
// Every cell starts with this value, and EXPECT_EQ compares exactly, so any stray write shows up.
constexpr double kUntouched = -999.5;

class Map {
 public:
  // All six rows are filled, guard rows included, so a write just before or just after the four
  // rows is caught.
  Map() {
    for (auto& row : cells_) {
      for (double& cell : row) {
        cell = kUntouched;
      }
    }
  }
  // The four rows readFloatMap may fill.
  double (*rows())[4] { return cells_ + 1; }

  // Checks that cell [k][k] of the inner rows holds diagonal[k] and every other cell, guard
  // rows included, is untouched.
  void expectDiagonal(const std::vector<double>& diagonal) const {
    // k = r - 1 turns the Map row into the row index the reader sees, so guard row 0 is k = -1 and
    // guard row 5 is k = 4, and neither can equal a column. For r = 2, c = 1, k is 1, so the cell
    // must stay untouched.
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 4; ++c) {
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

// One file read: `capacity` is the third argument, `result` is the expected return, and `diagonal`
// holds the values expected in cells [0][0], [1][1] and so on.
struct ReadCase {
  const char* name;
  std::string contents;
  int capacity;
  int result;
  std::vector<double> diagonal;
};

// "1,2,3,4,5" stores 1 and "3.5,1,1,1" stores 3.5, so only a line's first field is expected in the
// map. The capacity does not limit the rows taken: 0 and -2 still take two. "bad line after four
// rows" returns 4 without throwing.
TEST(ReadFloatMapTest, TakesUpToFourLinesIntoCellKK) {
  const ReadCase cases[] = {
      {"empty file", "", 2, 0, {}},
      {"only empty lines", "\n\n", 2, 0, {}},
      {"empty lines between and around", "\n1.5,2\n\n2.5\n\n3.5,1,1,1\n\n", 2, 3, {1.5, 2.5, 3.5}},
      {"more than four lines", "1\n2\n3\n4\n5\n6\n", 2, 4, {1, 2, 3, 4}},
      {"five lines, capacity above four", "1\n2\n3\n4\n5\n", 7, 4, {1, 2, 3, 4}},
      {"capacity above the field array", "1,2,3,4,5\n2,,3,4\n3\n", 7, 3, {1, 2, 3}},
      {"capacity 0 still takes the rows", "1\n2\n", 0, 2, {1, 2}},
      {"negative capacity still takes the rows", "1\n2\n", -2, 2, {1, 2}},
      {"signs, spaces and exponents", "+5\n  -2.5e1,3\n.25\n", 2, 3, {5, -25, 0.25}},
      {"text after the number", "12abc\n", 2, 1, {12}},
      {"CR line endings", "1.5\r\n2\r\n", 2, 2, {1.5, 2}},
      {"no final newline", "1\n2", 2, 2, {1, 2}},
      {"bad line after four rows", "1\n2\n3\n4\nx\n", 2, 4, {1, 2, 3, 4}},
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

// The fourth argument bounds the rows written. A value of 0 or less writes nothing and returns 0,
// and a value above four still stops at four.
TEST(ReadFloatMapTest, FormWithRowsNeverWritesPastTheCallersRows) {
  struct RowsCase {
    const char* name;
    std::string contents;
    int rows;
    int result;
    std::vector<double> diagonal;
  };
  const RowsCase cases[] = {
      {"two rows of four lines", "1\n2\n3\n4\n", 2, 2, {1, 2}},
      {"bad line after the rows are full", "1\n2\nx\n", 2, 2, {1, 2}},
      {"one row", "\n5\n6\n", 1, 1, {5}},
      {"rows 0", "1\n2\n", 0, 0, {}},
      {"negative rows", "1\n2\n", -1, 0, {}},
      {"rows above four still take four", "1\n2\n3\n4\n5\n6\n", 5, 4, {1, 2, 3, 4}},
  };
  TempDir dir;
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("map.txt", c.contents);
    Map map;
    EXPECT_EQ(readFloatMap(file, map.rows(), 2, c.rows), c.result);
    map.expectDiagonal(c.diagonal);
  }
}

// Both argument forms must return -1 without writing, for a path that does not exist and for a
// directory.
TEST(ReadFloatMapTest, MissingFileOrDirectoryReturnsMinusOneAndLeavesTheMap) {
  TempDir dir;
  std::filesystem::create_directory(dir.path("folder.txt"));
  for (const char* name : {"missing.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    Map map;
    EXPECT_EQ(readFloatMap(dir.path(name), map.rows(), 2), -1);
    EXPECT_EQ(readFloatMap(dir.path(name), map.rows(), 2, 2), -1);
    map.expectDiagonal({});
  }
}

// Text, a line of spaces or a lone "\r" throws std::invalid_argument, and 1e999 or -1e999 throws
// std::out_of_range. The diagonal check after the throw proves that earlier rows stayed stored.
TEST(ReadFloatMapTest, ConversionErrorsPassOutKeepingEarlierRows) {
  struct ErrorCase {
    const char* name;
    std::string contents;
    bool outOfRange;
    std::vector<double> diagonal;
  };
  const ErrorCase cases[] = {
      {"text first", "x,1,2,3\n", false, {}},
      {"spaces only", "1\n  \n", false, {1}},
      {"lone carriage return", "\r\n", false, {}},
      {"bad third line", "1\n2\nx\n", false, {1, 2}},
      {"bad fourth line", "1\n\n2\n3\nabc,1\n", false, {1, 2, 3}},
      {"overflow", "1\n2\n1e999\n", true, {1, 2}},
      {"negative overflow", "-1e999,0", true, {}},
  };
  TempDir dir;
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("map.txt", c.contents);
    Map map;
    if (c.outOfRange) {
      EXPECT_THROW(readFloatMap(file, map.rows(), 2), std::out_of_range);
    } else {
      EXPECT_THROW(readFloatMap(file, map.rows(), 2), std::invalid_argument);
    }
    map.expectDiagonal(c.diagonal);
  }
}

// How a read of a stream that fails partway ended.
enum class Ending { kReturned, kReadError, kInvalidNumber };

TEST(ReadFloatMapTest, ReadErrorAfterTheFirstReadPassesOutNamingTheFile) {
  struct FailCase {
    const char* name;
    std::string before;  // the bytes served before the read that fails
    int rows;
    Ending ending;
    int result;  // when it returned
    std::vector<double> diagonal;
  };
  const FailCase cases[] = {
      {"first read fails", "", 4, Ending::kReturned, -1, {}},
      {"after a line", "1.5\n", 4, Ending::kReadError, 0, {1.5}},
      {"partway through a line", "1.5\n2", 4, Ending::kReadError, 0, {1.5}},
      {"after only empty lines", "\n\n", 4, Ending::kReadError, 0, {}},
      {"on the line read after the rows are full", "1\n2\n", 2, Ending::kReadError, 0, {1, 2}},
      {"after the line read after the rows are full", "1\n2\n3\n", 2, Ending::kReturned, 2, {1, 2}},
      {"after a bad line", "x\n", 4, Ending::kInvalidNumber, 0, {}},
  };
  // With two rows, "1\n2\n" throws because one more line is read after the rows are full and that
  // read hits the failure. "1\n2\n3\n" returns 2 because that extra line comes from the served
  // bytes.
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    FailingStream in(c.before);
    Map map;
    try {
      // `result` is checked only when the call returns. The catch that runs tells which Ending
      // happened, so a case that expects a throw fails here if none came.
      EXPECT_EQ(readFloatMap(in, "map.txt", map.rows(), 2, c.rows), c.result);
      EXPECT_EQ(c.ending, Ending::kReturned);
    } catch (const std::ios_base::failure& e) {
      EXPECT_EQ(c.ending, Ending::kReadError);
      EXPECT_NE(std::string(e.what()).find("map.txt"), std::string::npos) << e.what();
    } catch (const std::invalid_argument&) {
      EXPECT_EQ(c.ending, Ending::kInvalidNumber);
    }
    map.expectDiagonal(c.diagonal);
  }
}

}  // namespace
