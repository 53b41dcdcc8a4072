#include "planet_max_radius.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "planet.hpp"

namespace {

TEST(MaxRadiusTest, FindsTheFirstLargestRadiusAboveZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> radii;
    int count;
    int expected;
  };
  const Case cases[] = {
      {{12.0, 66.0}, 2, 1},
      {{3.0}, 1, 0},
      // Ties go to the first.
      {{5.0, 9.0, 9.0}, 3, 1},
      {{0.0, 7.0}, 2, 1},
      // Nothing above the starting 0.0 leaves index 0.
      {{-5.0, -1.0}, 2, 0},
      {{0.0, 0.0}, 2, 0},
      {{-3.0, 0.5}, 2, 1},
      // A radius that is not a number is skipped.
      {{nan, 2.0}, 2, 1},
      {{2.0, nan, 3.0}, 3, 2},
      // Only the first count planets are read.
      {{1.0, 2.0, 9.0}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.radii) + " count " + std::to_string(c.count));
    std::vector<Planet> planets;
    for (double radius : c.radii) {
      planets.emplace_back("World", radius);
    }
    EXPECT_EQ(maxRadius(planets.data(), c.count), c.expected);
  }
}

TEST(MaxRadiusTest, NoPositiveCountReadsNoPlanet) {
  for (int count : {0, -1, -1000}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(maxRadius(nullptr, count), -1);
  }
}

}  // namespace
