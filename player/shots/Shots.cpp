/*
 * Runs four kinds of shot through one base class that reads its behaviour from a ShotRow. Each
 * frame onFrame turns the picture and, where the row has a speed, sets it again. What is left at
 * the end is onDestroy's work, so hitWall only has to call destroy().
 */
#include "player/shots/Shots.h"

#include "player/effects/Flame_small.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/walls/Wall_Parent.h"

RT_REGISTER_FAMILY(Shot)
RT_REGISTER(IceArrow_Shot)
RT_REGISTER(Fireball_Shot)
RT_REGISTER(Earthbomb_Shot)
RT_REGISTER(Bolt_Shot)

namespace {

constexpr double kFlameSpreadX = 4, kFlameSpreadY = 6;  // how far from a shot's end its flames may stand

constexpr ShotRow kIceArrow{"spr_IceArrow_Shot", ShotAngle::Direction, 0, 7, 0};
constexpr ShotRow kFireball{"spr_Fireball_Shot", ShotAngle::Spin, 2, std::nullopt, 6};
constexpr ShotRow kEarthbomb{"spr_Earthbomb_Shot", ShotAngle::Direction, 0, 7, 0};
constexpr ShotRow kBolt{"spr_Bolt_Shot", ShotAngle::Jitter, 2, 6, 0};

}  // namespace

Shot::Shot(const ShotRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

IceArrow_Shot::IceArrow_Shot() : Shot(kIceArrow) {}
Fireball_Shot::Fireball_Shot() : Shot(kFireball) {}
Earthbomb_Shot::Earthbomb_Shot() : Shot(kEarthbomb) {}
Bolt_Shot::Bolt_Shot() : Shot(kBolt) {}

// Named through IceArrow_Shot because hitWall is protected in Shot: C++ refuses &Shot::hitWall
// inside a derived class.
void IceArrow_Shot::describe(rt::TypeBuilder<IceArrow_Shot>& t) { t.collision(&IceArrow_Shot::hitWall); }
void Fireball_Shot::describe(rt::TypeBuilder<Fireball_Shot>& t) { t.collision(&Fireball_Shot::hitWall); }

void Shot::onFrame() {
  switch (row_.angleRule) {
    case ShotAngle::Direction:
      angle = direction;
      break;
    case ShotAngle::Spin:
      angle += row_.angleStep;
      break;
    case ShotAngle::Jitter:
      // The steps add up with no pull back: from 10 degrees a bolt goes to 8, 10 or 12, and on
      // from there.
      angle += rt::world().random().choose({-row_.angleStep, 0.0, row_.angleStep});
      break;
  }
  // Tests whether a speed is given, not its value, so a row speed of 0 would still be set.
  if (row_.speed) speed = *row_.speed;
}

void Shot::onDestroy() {
  rt::Random& random = rt::world().random();
  for (int i = 0; i < row_.flamesLeft; ++i) {
    // Two statements fix the order of the draws; as arguments of one call their order would be
    // unspecified.
    const double a = random.realRange(-kFlameSpreadX, kFlameSpreadX);
    const double b = random.realRange(-kFlameSpreadY, kFlameSpreadY);
    rt::create<Flame_small>(x + a, y + b);
  }
}

void Shot::hitWall(Wall_Parent&) { destroy(); }
