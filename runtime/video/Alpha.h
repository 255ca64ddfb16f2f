#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

// Callers already limit alpha to 0..1; a stray value must still not wrap around a byte.
inline std::uint8_t alphaByte(double alpha) {
  if (!(alpha > 0)) return 0;
  return static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0) * 255));
}

}  // namespace rt
