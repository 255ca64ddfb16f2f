#include "world/scenery/WaterZoneFloorFX.h"

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"

RT_REGISTER(WaterZoneFloorFX)

namespace {

constexpr double kMoving = 2, kStill = 0.25;
constexpr double kDrenched = 20;        // past this the count starts again
constexpr double kOnTheFloor = 900001;  // over the floor layers, under the floor's stains and everyone
constexpr double kRippleSpeed = 0.1;

// One frame in the water: a walker that moves (or, Zudoz, holds a movement key) and one that stands still each
// add their share; Zudoz standing with a key held adds both.
void soak(double& timer, bool moving, bool still) {
  if (moving) timer += kMoving;
  if (still) timer += kStill;
  if (timer > kDrenched) timer = 0;
}

}  // namespace

void WaterZoneFloorFX::describe(rt::TypeBuilder<WaterZoneFloorFX>& t) {
  t.collision(&WaterZoneFloorFX::wetZudoz).collision(&WaterZoneFloorFX::wetEnemy);
}

WaterZoneFloorFX::WaterZoneFloorFX() {
  sprite = rt::sprite("spr_WaterZoneFloorFX");
  depth = kOnTheFloor;
  frameSpeed = kRippleSpeed;
}

void WaterZoneFloorFX::wetZudoz(Zudoz& z) {
  soak(z.waterEffectTimer, z.speed > 0 || rt::realEq(z.keyboardmove, 1), rt::realEq(z.speed, 0));
}

// Enemies move themselves by steps, so their speed is 0 and they count as standing, as the water sees it.
void WaterZoneFloorFX::wetEnemy(EnemyParent& enemy) {
  soak(enemy.waterEffectTimer, enemy.speed > 0, rt::realEq(enemy.speed, 0));
}
