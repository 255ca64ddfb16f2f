/*
 * Lights bowls and torches in two steps: a hit sets `active` and `fresh`, and the next onFrame
 * turns these into the lit frame and a Fireplace above. One set active from the start takes the
 * same step without passing through light, so no door counts it. The Fireplace then stops further
 * flames from lighting it again.
 */
#include "world/doors/FireBowls.h"

#include "player/effects/Flame_small.h"
#include "player/shots/Shots.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/doors/Doors.h"
#include "world/hazards/DangerZone.h"
#include "world/scenery/YSort.h"

RT_REGISTER_FAMILY(FireBowl)
RT_REGISTER(Firebowl)
RT_REGISTER(TorchHang)
RT_REGISTER(Fireplace)

namespace {

constexpr double kFireAbove = 28;
constexpr double kOnTheWall = 999;  // just in front of the walls
constexpr double kFlameLife = 30;

constexpr FireBowlRow kBowl{"spr_Firebowl", true};
constexpr FireBowlRow kTorch{"spr_TorchHang", false};

}  // namespace

void FireBowl::describe(rt::TypeBuilder<FireBowl>& t) { RT_FIELDS(t, active, fresh).collision(&FireBowl::litByFlame); }
void Firebowl::describe(rt::TypeBuilder<Firebowl>& t) { t.collision(&Firebowl::litByFireball); }

FireBowl::FireBowl(const FireBowlRow& row) : row_(row) {
  sprite = rt::sprite(row.sprite);
  solid = row.standing;
}
Firebowl::Firebowl() : FireBowl(kBowl) {}
TorchHang::TorchHang() : FireBowl(kTorch) {}

void FireBowl::onCreate() {
  rt::create<DangerZone>(x, y);
  active = 0;
  fresh = 1;
  frameIndex = 0;
  frameSpeed = 0;
  depth = row_.standing ? scenery::kBehindBase - y : kOnTheWall;
}

void FireBowl::onFrame() {
  if (row_.standing) scenery::ySort(*this, scenery::kStandingFigure, 0);
  if (rt::realEq(fresh, 1)) {
    if (rt::realEq(active, 1)) {
      frameIndex = 1;
      rt::create<Fireplace>(x, y - kFireAbove);
    }
    fresh = 0;
  }
  if (rt::realEq(active, 0)) frameIndex = 0;
}

// Once its fire stands, further flames change nothing.
void FireBowl::litByFlame(Flame_small& flame) {
  // Until onFrame has made the Fireplace, a second flame can still get through. It changes
  // nothing, since `active` and `fresh` are already 1 and only one fire follows.
  if (!rt::realEq(flame.zudozMade, 1) || rt::atPoint<Fireplace>(x, y - kFireAbove)) return;
  light();
}

// A fireball on a bowl already lit makes one more fire over it.
void FireBowl::litByFireball(Fireball_Shot& shot) {
  light();
  shot.destroy();
}

void FireBowl::light() {
  // Tested before `active` is set, or no lighting would ever count; a later fireball finds 1 and
  // adds nothing.
  if (rt::realEq(active, 0)) doors::countFirstLighting();
  active = 1;
  fresh = 1;
}

Fireplace::Fireplace() { sprite = rt::sprite("spr_Fireplace"); }

void Fireplace::onFrame() {
  if (!rt::world().random().chance(2)) return;
  Flame_small& flame = *rt::create<Flame_small>(x, y);
  flame.counter = kFlameLife;
  flame.firePower = 0;
  flame.fireHits = 0;
  flame.active = 0;
  // With 0 here litByFlame turns the flame away, so a fire cannot light its neighbours.
  flame.zudozMade = 0;
  flame.effect = 1;
}
