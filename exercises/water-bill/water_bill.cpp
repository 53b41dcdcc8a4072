/*
 * Charges the whole amount at the single rate picked by comparing usage with the threshold.
 */
#include "water_bill.hpp"

double waterBill(double used, double threshold) {
  double rate = 0.018;
  if (used <= threshold) {
    rate = 0.012;
  }
  return used * rate;
}
