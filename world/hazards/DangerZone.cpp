/*
 * Tells whether some DangerZone's bounds meet a 30 px circle round a point.
 */
#include "world/hazards/DangerZone.h"

#include "runtime/core/World.h"

RT_REGISTER(DangerZone)

namespace world {

bool dangerNear(double x, double y) {
  constexpr double kRadius = 30;
  return rt::inCircle<DangerZone>(x, y, kRadius, rt::Shape::Bounds) != nullptr;
}

}  // namespace world
