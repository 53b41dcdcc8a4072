/*
 * Captures std::cout around sphereVolume. The expected lines use the stream's default six
 * significant digits, so a radius of 1000 prints as "4.18879e+09".
 */
#include "sphere_volume.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(SphereVolumeTest, WritesVolumeLine) {
  const struct {
    double radius;
    std::string expected;
  } cases[] = {
      {7.3, "volume: 1629.51\n"}, {-3.2, "volume: -137.258\n"}, {0.0, "volume: 0\n"},
      {1.0, "volume: 4.18879\n"}, {2.0, "volume: 33.5103\n"},   {1000.0, "volume: 4.18879e+09\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    CoutCapture capture;
    sphereVolume(c.radius);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
