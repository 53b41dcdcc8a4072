/*
 * Checks floodMap's drawing through captured standard output. The cases cover cells equal to or a
 * hair either side of the level, NaN cells and levels, and row counts of zero or below. Each
 * case's map has two rows, so a case's `rows` must stay at 2 or below.
 */
#include "flood_map.hpp"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FloodCase {
  const char* name;
  double map[2][4];
  int rows;
  double level;
  std::string drawing;
};

TEST(FloodMapTest, DrawsCellsAtOrBelowTheLevelAsWater) {
  FloodCase cases[] = {
      {"mixed row", {{1, 2, 3, 4}}, 1, 2.5, "**__\n"},
      {"cell equal to the level", {{7.3, 7.3000001, 7.2999999, -7.3}}, 1, 7.3, "*_**\n"},
      {"all above, all below", {{5, 6, 7, 8}, {-1, 0, 1, 2}}, 2, 2, "____\n****\n"},
      {"NaN cell", {{kNaN, 1, kNaN, 1}}, 1, 1, "_*_*\n"},
      {"NaN level", {{-1e300, 0, 1, 1e300}}, 1, kNaN, "____\n"},
      {"only the rows asked for", {{1, 1, 1, 1}, {9, 9, 9, 9}}, 1, 5, "****\n"},
      {"zero rows", {{1, 1, 1, 1}}, 0, 5, ""},
      {"negative rows", {{1, 1, 1, 1}}, -1, 5, ""},
  };
  for (FloodCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture per case, so each drawing is compared alone.
    CoutCapture capture;
    floodMap(c.map, c.rows, c.level);
    EXPECT_EQ(capture.str(), c.drawing);
  }
}

}  // namespace
