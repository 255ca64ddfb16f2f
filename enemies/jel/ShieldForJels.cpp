/*
 * Looks the bearer up through its handle at each frame end and copies its place, facing and depth,
 * so myAim must be set before the first one.
 */
#include "enemies/jel/ShieldForJels.h"

#include "enemies/base/EnemyParent.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(ShieldForJels)

namespace {

// By the bearer's facing (right, up, left, down): the sub-image and the depth against the bearer's.
struct Hold {
  double facing, subImage, depth;
};
constexpr Hold kHolds[] = {{0, 0, -1}, {90, 1, 1}, {180, 2, -1}, {270, 3, -1}};

}  // namespace

ShieldForJels::ShieldForJels() {
  sprite = rt::sprite("spr_ShieldForJels");
  frameSpeed = 0;
}

void ShieldForJels::describe(rt::TypeBuilder<ShieldForJels>& t) { t.collision(&ShieldForJels::block); }

void ShieldForJels::onEndFrame() {
  const EnemyParent* bearer = rt::get<EnemyParent>(myAim);
  if (!bearer) {
    destroy();
    return;
  }
  x = bearer->x;
  y = bearer->y;
  // A facing that matches no row keeps the last sub-image and depth. With the bearer at depth 100,
  // facing up gives 101, the others 99.
  for (const Hold& h : kHolds)
    if (rt::realEq(bearer->myDirection, h.facing)) {
      frameIndex = h.subImage;
      depth = bearer->depth + h.depth;
    }
}

void ShieldForJels::block(Sword& sword) { sword.destroy(); }
