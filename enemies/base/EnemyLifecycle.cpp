// An enemy's life around its behaviour: the bookkeeping of its frame end (drawn in front of Zudoz or behind
// him, the activity flag, the hit cool-down and the tint it wears while that runs), the fade in and out by his
// distance, the death test, what it leaves when it dies, and its drawing by facing.
#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace {

constexpr double kFullyShown = 20;

}  // namespace

void enemies::depthByZudoz(rt::Instance& self, const DepthRule& rule) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  if (self.y + rule.frontBand > z->y) self.depth = z->depth - rule.inFront;
  if (self.y - rule.backBand < z->y) self.depth = rule.behind ? z->depth + *rule.behind : kHeightSort - self.y;
}

void enemies::fade(rt::Instance& self, double& appear, double radius) {
  if (const Zudoz* z = rt::first<Zudoz>()) {
    if (!near(*z, self.x, self.y, radius)) {
      if (appear > 0) appear -= 1;
    } else if (appear < kFullyShown) {
      appear += 1;
    }
  }
  self.opacity = appear / kFullyShown;
}

void EnemyParent::frameEnd(const enemies::FrameEnd& e) {
  enemies::depthByZudoz(*this, e.depth);
  meActive = e.activityWithCamera && rt::meetingAt<Camera>(*this, x, y) ? 1 : 0;
  if (getHit > 0) getHit -= 1;
  if (e.tintReset && getHit <= 0 && tint != rt::kWhite) tint = rt::kWhite;
}

void EnemyParent::fade(double radius) { enemies::fade(*this, appear, radius); }

void EnemyParent::deathTest() {
  if (curHealth <= 0) destroy();
}

void EnemyParent::drop(enemies::Drops drops) {
  rt::Random& random = rt::world().random();
  const auto offset = [&](const enemies::Spread& s) {
    return s.from == s.to ? s.from : random.realRange(s.from, s.to);
  };
  for (const enemies::Drop& d : drops) {
    if (d.chance > 1 && !random.chance(d.chance)) continue;
    const double dx = offset(d.dx);
    const double dy = offset(d.dy);
    rt::world().create(d.item(), x + dx, y + dy);
  }
}

void EnemyParent::drawByFacing(rt::Color withTint, double downFrame) {
  opacity = appear / kFullyShown;
  const rt::SpriteStyle style{.tint = withTint, .opacity = opacity};
  if (rt::realEq(myDirection, 0))
    rt::drawSprite(rightSprite, 0, x, y, style);
  else if (rt::realEq(myDirection, 90))
    rt::drawSprite(upSprite, 1, x, y, style);
  else if (rt::realEq(myDirection, 180))
    rt::drawSprite(leftSprite, 2, x, y, style);
  else if (rt::realEq(myDirection, 270))
    rt::drawSprite(downSprite, downFrame, x, y, style);
}
