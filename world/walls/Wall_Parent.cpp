#include "world/walls/Wall_Parent.h"

RT_REGISTER(Wall_Parent)

namespace {
// Behind everyone who walks, in front of the floors.
constexpr double kWallDepth = 1000;
}  // namespace

Wall_Parent::Wall_Parent() {
  solid = true;
  depth = kWallDepth;
  frameSpeed = 0;
}
