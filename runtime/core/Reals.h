#pragma once
// Game values are doubles. Ordered comparisons stay exact; equality allows a small absolute tolerance, so that
// a counter stepped down by fractions meets a whole value (200 steps of 0.1 from 60 reach 40).
#include <cmath>

namespace rt {

constexpr double kRealTolerance = 1e-9;

inline bool realEq(double a, double b) { return std::fabs(a - b) <= kRealTolerance; }

// Degree trigonometry that is exact on the axes, so motion along 0, 90, 180 and 270 degrees leaves the other
// coordinate untouched.
double dcos(double degrees);
double dsin(double degrees);

// Direction in degrees, counterclockwise, 0 to the right, y growing downward; in [0, 360).
double pointDirection(double x1, double y1, double x2, double y2);
double pointDistance(double x1, double y1, double x2, double y2);

}  // namespace rt
