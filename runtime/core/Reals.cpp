/*
 * Works in degrees on a screen whose y grows downward. dcos and dsin look up whole quarter turns
 * in a table and leave other angles to the library.
 */
#include "runtime/core/Reals.h"

#include <numbers>

namespace rt {
namespace {
// Whole quarter turns give exact results; everything else goes through the library.
bool quarterTurn(double degrees, int& quarter) {
  const double q = degrees / 90.0;
  // Written so that NaN fails too; the range keeps both the cast and the result defined.
  if (!(q > -1e9 && q < 1e9)) return false;
  const long long whole = static_cast<long long>(q);
  if (static_cast<double>(whole) != q) return false;
  // 450 degrees is quarter 5, which becomes 1; -90 becomes 3, where dsin gives -1.
  quarter = static_cast<int>(whole & 3);  // two's complement: -1 & 3 == 3
  return true;
}
}  // namespace

double dcos(double degrees) {
  int q = 0;
  if (quarterTurn(degrees, q)) {
    static constexpr double kCos[4] = {1, 0, -1, 0};
    return kCos[q];
  }
  return std::cos(degrees * std::numbers::pi / 180.0);
}

double dsin(double degrees) {
  int q = 0;
  if (quarterTurn(degrees, q)) {
    static constexpr double kSin[4] = {0, 1, 0, -1};
    return kSin[q];
  }
  return std::sin(degrees * std::numbers::pi / 180.0);
}

double pointDirection(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y1 - y2;  // y grows downward
  if (dx == 0 && dy == 0) return 0;
  double d = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (d >= 360.0) d -= 360.0;
  return d;
}

double pointDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace rt
