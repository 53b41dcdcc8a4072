/*
 * Grouped case labels fall through to one return per month length, and any other value returns 0.
 */
#include "count_hours.hpp"

int countHours(int m) {
  switch (m) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31 * 24;
    case 2:
      return 28 * 24;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30 * 24;
    default:
      return 0;
  }
}
