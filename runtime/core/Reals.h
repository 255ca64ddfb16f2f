#pragma once
// Game values are doubles. Ordered comparisons stay exact; equality allows a small absolute tolerance, so that
// a counter stepped down by fractions meets a whole value (200 steps of 0.1 from 60 reach 40).
#include <cmath>
#include <concepts>
#include <limits>

namespace rt {

constexpr double kRealTolerance = 1e-9;

inline bool realEq(double a, double b) { return std::fabs(a - b) <= kRealTolerance; }

// `v` as a whole number of type T, toward zero as a cast goes, but kept within lo..hi (T's whole range unless
// given): a value that a file, the runner or a room file set, however large, never makes the conversion
// undefined. Not a number gives lo.
template <std::integral T>
T clampedWhole(double v, T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max()) {
  if (!(v > static_cast<double>(lo))) return lo;
  if (!(v < static_cast<double>(hi))) return hi;
  return static_cast<T>(v);
}

// Degree trigonometry that is exact on the axes, so motion along 0, 90, 180 and 270 degrees leaves the other
// coordinate untouched.
double dcos(double degrees);
double dsin(double degrees);

// Direction in degrees, counterclockwise, 0 to the right, y growing downward; in [0, 360).
double pointDirection(double x1, double y1, double x2, double y2);
double pointDistance(double x1, double y1, double x2, double y2);

}  // namespace rt
