/*
 * Tests split with a table of cases. Each case runs split into five elements preset to a marker
 * string, then checks the returned count (or -1) and that only the leading elements listed in the
 * case changed. A second test checks that a filled element loses its earlier contents while the
 * element after it keeps its own.
 */
#include "split.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// No case has a capacity above this, so any element split writes lies inside the array.
constexpr int kSlots = 5;
const char kUntouched[] = "untouched";

struct SplitCase {
  std::string text;
  char delimiter;
  int capacity;
  int result;
  std::vector<std::string> fields;  // elements 0.. that must hold these; the rest stay untouched
};

TEST(SplitTest, StoresNonEmptyFieldsUpToCapacity) {
  // "a,b,c" with capacity 2 stores "a" and "b" and returns -1. "q" with capacity -1 has a piece
  // but no room, so it returns -1. ",," with capacity -7 has no piece, so it returns 0.
  const SplitCase cases[] = {
      {"", ',', 3, 0, {}},
      {"", ',', 0, 0, {}},
      {",,,", ',', 3, 0, {}},
      {",,", ',', 0, 0, {}},
      {"a,,b", ',', 2, 2, {"a", "b"}},
      {"a,,b", ',', 5, 2, {"a", "b"}},
      {",a,", ',', 1, 1, {"a"}},
      {"x", ',', 1, 1, {"x"}},
      {"1, 2", ',', 2, 2, {"1", " 2"}},
      {" , ", ',', 3, 2, {" ", " "}},
      {"a,b", ',', 2, 2, {"a", "b"}},
      {"a,b,,,", ',', 2, 2, {"a", "b"}},
      {"a,b,c", ',', 2, -1, {"a", "b"}},
      {"q", ',', 0, -1, {}},
      {"ab;cd;ef", ';', 4, 3, {"ab", "cd", "ef"}},
      {"a,b", ';', 4, 1, {"a,b"}},
      {"AaA", 'a', 4, 2, {"A", "A"}},
      {std::string("a\0b", 3), ',', 4, 2, {"a", "b"}},
      {std::string("\0\0x\0", 4), ',', 4, 1, {"x"}},
      {std::string("a\0b,c", 5), '\0', 4, 2, {"a", "b,c"}},
      {"q", ',', -1, -1, {}},
      {",,", ',', -7, 0, {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\" delimiter '" + std::string(1, c.delimiter) +
                 "' capacity " + std::to_string(c.capacity));
    std::string fields[kSlots];
    for (std::string& field : fields) {
      field = kUntouched;
    }
    EXPECT_EQ(split(c.text, c.delimiter, fields, c.capacity), c.result);
    for (int i = 0; i < kSlots; ++i) {
      std::size_t index = static_cast<std::size_t>(i);
      EXPECT_EQ(fields[i], index < c.fields.size() ? c.fields[index] : kUntouched)
          << "element " << i;
    }
  }
}

TEST(SplitTest, ReplacesEarlierContentsOfTheElementsItFills) {
  std::string fields[2] = {"a much longer earlier value", "kept"};
  EXPECT_EQ(split("x", ',', fields, 2), 1);
  EXPECT_EQ(fields[0], "x");
  EXPECT_EQ(fields[1], "kept");
}

}  // namespace
