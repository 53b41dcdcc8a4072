#pragma once

// Returns the bill for `used` units of water: every unit costs 0.012 when `used` is at most
// `threshold`, and 0.018 when it is above, so crossing the threshold raises the price of the
// whole amount. Any values are accepted, negative ones included.
double waterBill(double used, double threshold);
