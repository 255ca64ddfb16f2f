#pragma once
// What the main menu's pictures share.
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/assets/Painter.h"

namespace menuart {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Points along an elliptical arc, from one angle to another (screen angles, clockwise from the right).
inline std::vector<rt::Point> arc(rt::Point c, float rx, float ry, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 24;
  std::vector<rt::Point> pts;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps) * kPi / 180;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return pts;
}

}  // namespace menuart
