#include "player/Shots.h"

#include <optional>

#include "player/Flame_small.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/Wall_Parent.h"

RT_REGISTER(IceArrow_Shot)
RT_REGISTER(Fireball_Shot)
RT_REGISTER(Earthbomb_Shot)
RT_REGISTER(Bolt_Shot)

// How a shot's picture follows its flight.
enum class ShotAngle {
  Direction,  // turned along its direction
  Spin,       // turning by a fixed step
  Jitter,     // turning by a random step, one of -step, 0 and step
};

struct ShotConstants {
  const char* sprite;
  ShotAngle angleRule;
  double angleStep;             // degrees per frame, for Spin and Jitter
  std::optional<double> speed;  // set every frame; none: kept as the creator set it
  bool endsOnWalls;
  int flamesLeft;  // plain flames left where it ends
};

namespace {

constexpr double kFlameSpreadX = 4, kFlameSpreadY = 6;  // how far from a shot's end its flames may stand

constexpr ShotConstants kIceArrow{"spr_IceArrow_Shot", ShotAngle::Direction, 0, 7, true, 0};
constexpr ShotConstants kFireball{"spr_Fireball_Shot", ShotAngle::Spin, 2, std::nullopt, true, 6};
constexpr ShotConstants kEarthbomb{"spr_Earthbomb_Shot", ShotAngle::Direction, 0, 7, false, 0};
constexpr ShotConstants kBolt{"spr_Bolt_Shot", ShotAngle::Jitter, 2, 6, false, 0};

}  // namespace

template <class Self>
void Shot::describeShot(rt::TypeBuilder<Self>& t, const ShotConstants& k) {
  t.field("myPower", &Self::myPower);
  if (k.endsOnWalls) t.template collision<Wall_Parent>(&Shot::hitWall);
}

Shot::Shot(const ShotConstants& k) : k_(k) { sprite = rt::sprite(k.sprite); }

IceArrow_Shot::IceArrow_Shot() : Shot(kIceArrow) {}
Fireball_Shot::Fireball_Shot() : Shot(kFireball) {}
Earthbomb_Shot::Earthbomb_Shot() : Shot(kEarthbomb) {}
Bolt_Shot::Bolt_Shot() : Shot(kBolt) {}

void IceArrow_Shot::describe(rt::TypeBuilder<IceArrow_Shot>& t) { describeShot(t, kIceArrow); }
void Fireball_Shot::describe(rt::TypeBuilder<Fireball_Shot>& t) { describeShot(t, kFireball); }
void Earthbomb_Shot::describe(rt::TypeBuilder<Earthbomb_Shot>& t) { describeShot(t, kEarthbomb); }
void Bolt_Shot::describe(rt::TypeBuilder<Bolt_Shot>& t) { describeShot(t, kBolt); }

void Shot::onFrame() {
  switch (k_.angleRule) {
    case ShotAngle::Direction:
      angle = direction;
      break;
    case ShotAngle::Spin:
      angle += k_.angleStep;
      break;
    case ShotAngle::Jitter:
      angle += rt::world().random().choose({-k_.angleStep, 0.0, k_.angleStep});
      break;
  }
  if (k_.speed) speed = *k_.speed;
}

void Shot::onDestroy() {
  rt::Random& random = rt::world().random();
  for (int i = 0; i < k_.flamesLeft; ++i) {
    const double a = random.realRange(-kFlameSpreadX, kFlameSpreadX);
    const double b = random.realRange(-kFlameSpreadY, kFlameSpreadY);
    rt::create<Flame_small>(x + a, y + b);
  }
}

void Shot::hitWall(Wall_Parent&) { destroy(); }
