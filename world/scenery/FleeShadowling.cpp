#include "world/scenery/FleeShadowling.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(FleeShadowling)

namespace {

constexpr double kSmallest = 0.3, kLargest = 1;
constexpr double kFleeWithin = 70;    // the ring he must come into for it to flee
constexpr double kHomeBeyond = 180;   // the ring he must be out of for it to head home
constexpr double kFleeSlowdown = 20;  // it flees at its distance from him divided by this
constexpr double kHomeSpeed = 1;
constexpr double kScurrySpeed = 0.3;
constexpr double kOnTheGround = 100000;  // its depth is this less its y: behind every prop, over the floor

}  // namespace

FleeShadowling::FleeShadowling() {
  sprite = rt::sprite("spr_FleeShadowling");
  frameSpeed = kScurrySpeed;
}

void FleeShadowling::onCreate() {
  rt::Random& random = rt::world().random();
  xScale = yScale = random.realRange(kSmallest, kLargest);
  direction = random.realRange(0, 359);
  depthi = kOnTheGround - y;
  speed = 0;
}

void FleeShadowling::onFrame() {
  if (const Zudoz* z = rt::first<Zudoz>()) {
    const rt::Mask him = rt::maskOf(*z);
    if (rt::meetsCircle(him, x, y, kFleeWithin)) {
      direction = rt::pointDirection(z->x, z->y, xStart, yStart);
      speed = rt::pointDistance(x, y, z->x, z->y) / kFleeSlowdown;
    }
    if (!rt::meetsCircle(him, x, y, kHomeBeyond) && !rt::realEq(x, xStart) && !rt::realEq(y, yStart)) {
      direction = rt::pointDirection(x, y, xStart, yStart);
      speed = kHomeSpeed;
    }
  }
  angle = direction;
  depth = depthi;
}
