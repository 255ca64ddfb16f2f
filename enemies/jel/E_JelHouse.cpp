#include "enemies/jel/E_JelHouse.h"

#include "enemies/jel/Jels.h"
#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(E_JelHouse)

namespace {

using enemies::Drop;
using enemies::Spread;

constexpr enemies::Stats kStats{{12}, {1}, {2, -1.5}, 10};
// It only turns: it faces him by the plain form, 2 px off an axis, and never steps.
constexpr enemies::Movement kMoves{.maxSpeed = 1.8,
                                   .chaseBonus = 2,
                                   .sightRadius = 0,
                                   .turnTimerMax = 50,
                                   .moveTimerMax = 40,
                                   .hopStartFull = false,
                                   .threshold = {0, 2},
                                   .sideStep = std::nullopt,
                                   .stepTests = false,
                                   .fadeRadius = 300};
constexpr enemies::Combat kCombat{.touch = enemies::TouchMinimum::None,
                                  .blood = enemies::TouchBlood::Small,
                                  .sword = {.minimum = 0.25, .coolDown = 5, .coolDownAtMinimum = 5},
                                  .flameCoolDown = 4};
constexpr enemies::FrameEnd kFrameEnd{.depth = {.inFront = 5, .behind = 4}, .activityWithCamera = true};

constexpr double kReach = 300;  // px between the positions: closer, it turns and breeds
constexpr double kBreedTimer = 10, kBreedSpeed = 0.125;
constexpr int kBreedOneIn = 4;
constexpr double kBreedBelow = 85;  // px: where the breed comes out

// What it leaves: three splats and hearts below it.
constexpr Spread kNone{}, kSlimeUp{-40, -40}, kHeartX{-20, 20}, kHeartY{40, 40};
constexpr Drop kDrops[] = {{&Slime_medium::typeInfo},
                           {&Slime_small::typeInfo, 1, kNone, kSlimeUp},
                           {&Slime_medium::typeInfo},
                           {&Heart_5::typeInfo, 6, kHeartX, kHeartY},
                           {&Heart_1::typeInfo, 1, kHeartX, kHeartY},
                           {&Heart_1::typeInfo, 1, kHeartX, kHeartY}};

// The breed of a nest made on journey p.
std::string breedOf(double p) {
  if (p <= 1) return E_Jel::typeInfo().name();
  if (p <= 2) return BlueJel::typeInfo().name();
  return rt::world().random().chance(2) ? RedJel::typeInfo().name() : YellowJel::typeInfo().name();
}

}  // namespace

void E_JelHouse::describe(rt::TypeBuilder<E_JelHouse>& t) {
  t.collision(&E_JelHouse::touch).collision(&E_JelHouse::struck).collision(&E_JelHouse::burnt);
}

void E_JelHouse::onCreate() {
  const double p = startSheet(kStats, "spr_E_JelHouse", kMoves);
  canMove = 0;
  canHurtOnTouch = 1;
  canSummon = 1;
  canSummonMonster = 1;
  summonTimerMax = kBreedTimer;
  summonTimer = summonTimerMax;
  summonSpeed = kBreedSpeed;
  monster = breedOf(p);
}

void E_JelHouse::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (z && rt::pointDistance(x, y, z->x, z->y) < kReach) {
    turnTimer();
    sightAndChase(kMoves);
    breed();
  }
  fade(kMoves.fadeRadius);
  deathTest();
}

// A try every time the timer runs below 1, into a spot nobody tests; the timer starts again either way. A breed
// that names no type that can be made makes nothing.
void E_JelHouse::breed() {
  summonTimer -= summonSpeed;
  if (summonTimer >= 1) return;
  if (rt::world().random().whole(0, kBreedOneIn - 1) == 1)
    if (const rt::TypeInfo* type = rt::Types::find(monster); type && !type->isFamily())
      rt::world().create(*type, x, y + kBreedBelow);
  summonTimer = summonTimerMax;
}

void E_JelHouse::onEndFrame() { frameEnd(kFrameEnd); }

void E_JelHouse::onDraw() { drawByFacing(); }

void E_JelHouse::onDestroy() { drop(kDrops); }

void E_JelHouse::touch(Zudoz& z) {
  if (!on(canHurtOnTouch)) return;
  if (z.hitTimer <= 0) {
    const double d = curPower - protectionOf(z);
    hurt(z, touchValue(kCombat.touch, d, d), kCombat.blood);
  }
  rebound = 1;
}

void E_JelHouse::struck(Sword& sword) {
  if (!swordContact()) return;
  jel::playHitSound();
  swordHit(sword.curAttackPower, kCombat.sword);
}

void E_JelHouse::burnt(Flame_small& flame) {
  if (const Zudoz* z = rt::first<Zudoz>()) flameHit(flame, flameDamage(*z, 0.2, 0.2), kCombat.flameCoolDown);
}
