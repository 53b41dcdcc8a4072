/*
 * Tests getLinesFromFile on files in a temporary directory and getLinesFromStream on a stream that
 * fails after given bytes. Each call gets an array prefilled with kUntouched that is larger than
 * the capacity, so the test can check the return value, the values stored in order and every
 * element left alone. Conversion errors and read errors must keep the values stored before them.
 */
#include "line_reader.hpp"

#include <algorithm>
#include <filesystem>
#include <ios>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "failing_stream.hpp"
#include "temp_dir.hpp"

namespace {

// Six slots against capacities of at most four, so a write past the capacity lands in a checked
// slot.
constexpr int kSlots = 6;
constexpr int kUntouched = -999;

struct ReadCase {
  const char* name;
  std::string contents;
  int capacity;
  int result;
  std::vector<int> values;  // elements 0.. that must hold these; the rest stay untouched
};

// "12abc" gives 12, "3.9" gives 3 and "0x1A" gives 0, because std::stoi reads base-10 digits and
// stops at the first other character. With capacity 2, "abc" after two values is read but never
// converted, so nothing throws.
TEST(GetLinesFromFileTest, StoresTheLeadingIntegerOfEachNonEmptyLine) {
  const ReadCase cases[] = {
      {"empty file", "", 4, 0, {}},
      {"only empty lines", "\n\n\n", 4, 0, {}},
      {"empty lines between and around", "\n7\n\n-12\n300\n\n45\n\n", 4, 4, {7, -12, 300, 45}},
      {"more lines than capacity", "1\n2\n3\n4\n5\n6\n", 4, 4, {1, 2, 3, 4}},
      {"fewer lines than capacity", "1\n2\n", 4, 2, {1, 2}},
      {"capacity 0", "1\n2\n", 0, 0, {}},
      {"negative capacity", "1\n2\n", -3, 0, {}},
      {"signs and leading spaces", "+5\n-7\n  42\n", 4, 3, {5, -7, 42}},
      {"text after the digits", "12abc\n3.9\n0x1A\n", 4, 3, {12, 3, 0}},
      {"CR line endings", "1\r\n2\r\n", 4, 2, {1, 2}},
      {"no final newline", "1\n2", 4, 2, {1, 2}},
      {"int limits", "-2147483648\n2147483647\n", 4, 2, {-2147483648, 2147483647}},
      {"bad line after the array is full", "1\n2\nabc\n", 2, 2, {1, 2}},
  };
  TempDir dir;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("numbers.txt", c.contents);
    int values[kSlots];
    std::fill(values, values + kSlots, kUntouched);
    EXPECT_EQ(getLinesFromFile(file, values, c.capacity), c.result);
    for (int i = 0; i < kSlots; ++i) {
      std::size_t index = static_cast<std::size_t>(i);
      EXPECT_EQ(values[i], index < c.values.size() ? c.values[index] : kUntouched)
          << "element " << i;
    }
  }
}

// Both a missing path and a directory must return -1 and leave the array as it was.
TEST(GetLinesFromFileTest, MissingFileOrDirectoryReturnsMinusOneAndLeavesTheArray) {
  TempDir dir;
  std::filesystem::create_directory(dir.path("folder.txt"));
  for (const char* name : {"missing.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    int values[2] = {kUntouched, kUntouched};
    EXPECT_EQ(getLinesFromFile(dir.path(name), values, 2), -1);
    EXPECT_EQ(values[0], kUntouched);
    EXPECT_EQ(values[1], kUntouched);
  }
}

// `storedBefore` is 1 only where the first line is "5", so values[0] must then hold 5.
// "-2147483649" has no final newline and still throws std::out_of_range.
TEST(GetLinesFromFileTest, ConversionErrorsPassOutKeepingEarlierValues) {
  struct ErrorCase {
    const char* name;
    std::string contents;
    bool outOfRange;
    int storedBefore;
  };
  const ErrorCase cases[] = {
      {"word", "abc\n", false, 0},
      {"spaces only", "   \n", false, 0},
      {"lone carriage return", "\r\n", false, 0},
      {"word after a number", "5\nx5\n", false, 1},
      {"one past the largest int", "5\n2147483648\n", true, 1},
      {"one below the smallest int", "-2147483649", true, 0},
  };
  TempDir dir;
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.write("numbers.txt", c.contents);
    int values[3] = {kUntouched, kUntouched, kUntouched};
    if (c.outOfRange) {
      EXPECT_THROW(getLinesFromFile(file, values, 3), std::out_of_range);
    } else {
      EXPECT_THROW(getLinesFromFile(file, values, 3), std::invalid_argument);
    }
    EXPECT_EQ(values[0], c.storedBefore == 1 ? 5 : kUntouched);
    EXPECT_EQ(values[1], kUntouched);
    EXPECT_EQ(values[2], kUntouched);
  }
}

// How a read of a stream that fails partway ended.
enum class Ending { kReturned, kReadError, kInvalidNumber };

// The reader calls getline before testing the count. With capacity 2, "7\n8\n" therefore throws:
// the third getline reaches the failing read. "7\n8\n9\n" returns 2 because that third line is
// served before the failure. An empty prefix fails on the first read and returns -1.
TEST(GetLinesFromFileTest, ReadErrorAfterTheFirstReadPassesOutNamingTheFile) {
  struct FailCase {
    const char* name;
    std::string before;  // the bytes served before the read that fails
    Ending ending;
    int result;               // when it returned
    std::vector<int> values;  // elements 0.. that must hold these; the rest stay untouched
  };
  // The capacity is 2.
  const FailCase cases[] = {
      {"first read fails", "", Ending::kReturned, -1, {}},
      {"after a line", "7\n", Ending::kReadError, 0, {7}},
      {"partway through a line", "7\n8", Ending::kReadError, 0, {7}},
      {"after only empty lines", "\n\n", Ending::kReadError, 0, {}},
      {"on the line read after the array is full", "7\n8\n", Ending::kReadError, 0, {7, 8}},
      {"after the line read after the array is full", "7\n8\n9\n", Ending::kReturned, 2, {7, 8}},
      {"after a bad line", "x\n", Ending::kInvalidNumber, 0, {}},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    FailingStream in(c.before);
    int values[3] = {kUntouched, kUntouched, kUntouched};
    try {
      // The return value is checked only if the call returns; the catch that runs identifies the
      // Ending instead.
      EXPECT_EQ(getLinesFromStream(in, "numbers.txt", values, 2), c.result);
      EXPECT_EQ(c.ending, Ending::kReturned);
    } catch (const std::ios_base::failure& e) {
      EXPECT_EQ(c.ending, Ending::kReadError);
      EXPECT_NE(std::string(e.what()).find("numbers.txt"), std::string::npos) << e.what();
    } catch (const std::invalid_argument&) {
      EXPECT_EQ(c.ending, Ending::kInvalidNumber);
    }
    for (int i = 0; i < 3; ++i) {
      std::size_t index = static_cast<std::size_t>(i);
      EXPECT_EQ(values[i], index < c.values.size() ? c.values[index] : kUntouched)
          << "element " << i;
    }
  }
}

}  // namespace
