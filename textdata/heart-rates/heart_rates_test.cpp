/*
 * Checks printNormalHeartRates through captured standard output. One test puts rates on each side
 * of both bounds (69/70, 190/191) along with negative and zero rates. The other passes counts of 0
 * and -1 and expects no output.
 */
#include "heart_rates.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

TEST(PrintNormalHeartRatesTest, PrintsOnlyRatesFrom70To190InArrayOrder) {
  std::string names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  int rates[] = {69, 70, -80, 0, 190, 191, 100, 1000};
  CoutCapture capture;
  printNormalHeartRates(names, rates, 8);
  EXPECT_EQ(capture.str(), "b 70\ne 190\ng 100\n");
}

TEST(PrintNormalHeartRatesTest, PrintsNothingForNoEntries) {
  std::string names[] = {"a"};
  int rates[] = {100};
  CoutCapture capture;
  printNormalHeartRates(names, rates, 0);
  printNormalHeartRates(names, rates, -1);
  EXPECT_EQ(capture.str(), "");
}

}  // namespace
