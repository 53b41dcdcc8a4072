#include "planet.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PlanetTest, DefaultPlanetHasNoNameAndZeroRadius) {
  Planet planet;
  EXPECT_EQ(planet.getName(), "");
  EXPECT_EQ(planet.getRadius(), 0.0);
  EXPECT_EQ(planet.getVolume(), 0.0);
}

TEST(PlanetTest, StoresNameAndRadiusAsGiven) {
  Planet planet("Jerry World", 15.0);
  EXPECT_EQ(planet.getName(), "Jerry World");
  EXPECT_EQ(planet.getRadius(), 15.0);

  planet.setName("Facts World");
  planet.setRadius(0.1 + 0.2);  // not a round binary value: must come back bit for bit
  EXPECT_EQ(planet.getName(), "Facts World");
  EXPECT_EQ(planet.getRadius(), 0.1 + 0.2);
  planet.setRadius(-4.5);
  EXPECT_EQ(planet.getRadius(), -4.5);

  std::string name = planet.getName();
  name[0] = 'X';
  EXPECT_EQ(planet.getName(), "Facts World");
}

// The volumes are compared exactly: the factor pi * 1.33333333 (not 4/3) and the order of the
// products decide the last bits, and the printed forms are what the programs write.
TEST(PlanetTest, VolumeUsesTheEightDigitFactor) {
  struct Case {
    double radius;
    double volume;
    std::string printed;
  };
  const Case cases[] = {
      {18.0, 24429.02441324167, "24429"},         {66.0, 1204260.425704617, "1.20426e+06"},
      {4545.0, 393269504406.05164, "3.9327e+11"}, {1.0, 4.188790194314415, "4.18879"},
      {-2.0, -33.51032155451532, "-33.5103"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    Planet planet("World", c.radius);
    double volume = planet.getVolume();
    EXPECT_EQ(volume, c.volume);
    std::ostringstream out;
    out << volume;
    EXPECT_EQ(out.str(), c.printed);
  }
}

TEST(PlanetTest, VolumeReadsPiOnEveryCall) {
  Planet planet("World", 1.0);
  double saved = pi;
  EXPECT_EQ(planet.getVolume(), 3.141592653589793 * 1.33333333);
  pi = 3.0;
  EXPECT_EQ(planet.getVolume(), 3.0 * 1.33333333);
  pi = saved;
}

}  // namespace
