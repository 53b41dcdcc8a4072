// The exact bits of a double, for tests and fuzz targets that require two computations to agree
// bit for bit rather than within a tolerance.

#pragma once

#include <cstdint>
#include <cstring>

// Returns the IEEE 754 bit pattern of `value`, so that 0.0 and -0.0 differ and a NaN equals
// itself.
inline std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
