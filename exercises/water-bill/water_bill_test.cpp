/*
 * Checks that one rate covers the whole amount: 4001 units cost 4001 × 0.018 = 72.018.
 * EXPECT_DOUBLE_EQ allows for the small rounding error in those products.
 */
#include "water_bill.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WaterBillTest, ChargesWholeAmountAtOneRate) {
  const struct {
    double used;
    double threshold;
    double expected;
  } cases[] = {
      {50, 100, 0.6},
      // At the threshold: the lower rate.
      {4000, 4000, 48},
      {4001, 4000, 72.018},
      {100, 50, 1.8},
      {0, 0, 0},
      {1000, 0, 18},
      {-10, 0, -0.12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.used << " against " << c.threshold);
    EXPECT_DOUBLE_EQ(waterBill(c.used, c.threshold), c.expected);
  }
}

}  // namespace
