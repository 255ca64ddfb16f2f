#include "world/walls/Hole.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/walls/MoveableBlock.h"

RT_REGISTER(Hole)

namespace {

constexpr double kClosesBeyond = 80, kOpensWithin = 75;
constexpr double kMouth = 12;  // he falls once his body meets this circle round the middle
constexpr double kFallHurt = 10;
constexpr double kBehindByY = 10000;  // its depth is this less its y: behind everyone who walks
constexpr int kClosedLook = 0, kOpenLook = 1;

}  // namespace

void Hole::describe(rt::TypeBuilder<Hole>& t) { t.collision(&Hole::swallow).collision(&Hole::fill); }

// Closed until its first end of frame decides.
Hole::Hole() {
  sprite = rt::sprite("spr_Hole");
  solid = true;
}

void Hole::onCreate() {
  frameSpeed = 0;
  depth = kBehindByY - y;
}

void Hole::onEndFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  const double d = rt::pointDistance(x, y, z->x, z->y);
  if (d > kClosesBeyond && isOpen()) setOpen(false);
  if (d < kOpensWithin && rt::realEq(z->hitTimer, 0)) setOpen(true);
}

void Hole::onDraw() {
  rt::drawSprite(sprite, isOpen() ? kOpenLook : kClosedLook, x, y, {xScale, yScale, angle, tint, opacity, blend});
}

// Halving never takes the last of his hearts: a fall alone does not kill him.
void Hole::swallow(Zudoz& z) {
  setOpen(true);
  if (!rt::meetsCircle(rt::maskOf(z), x, y, kMouth)) return;
  z.x = z.saveX;
  z.y = z.saveY;
  z.curHearts /= 2;
  z.hitTimer = kFallHurt;
  z.fall = 1;
}

void Hole::fill(MoveableBlock& block) {
  if (!rt::realEq(block.move, 0)) return;
  block.destroy();
  destroy();
}
