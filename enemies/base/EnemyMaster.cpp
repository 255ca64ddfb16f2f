#include "enemies/base/EnemyMaster.h"

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(EnemyMaster)

namespace {

constexpr const char* kSprite = "spr_EnemyMaster";
constexpr enemies::Stats kStats{{0, 6}, {0, 1}, {0, 0}, 13};  // flat, whatever the journey
// A plain chase 2 px off an axis, aimed 20 px below him; hops, dashes and rebounds go wherever they lead.
constexpr enemies::Movement kMoves{.maxSpeed = 8,
                                   .chaseBonus = 4,
                                   .sightRadius = 180,
                                   .turnTimerMax = 30,
                                   .moveTimerMax = 10,
                                   .hopStartFull = true,
                                   .aimOffset = 20,
                                   .threshold = {0, 2},
                                   .sideStep = std::nullopt,
                                   .stepTests = false,
                                   .closeIn = false,
                                   .dashDistance = 80,
                                   .reboundConstant = 20,
                                   .fadeRadius = 250};
// A touch of 1 or less takes 1; the sword strikes with the swing's power, costs him stamina and only a stroke
// above its defence lands.
constexpr enemies::Combat kCombat{.touch = enemies::TouchMinimum::OneFloor,
                                  .blood = enemies::TouchBlood::Small,
                                  .sword = {.minimum = std::nullopt,
                                            .coolDown = 3,
                                            .coolDownAtMinimum = 3,
                                            .stamina = enemies::StaminaCost::Player,
                                            .splash = enemies::Splash::None}};
constexpr enemies::FrameEnd kFrameEnd{
    .depth = {.inFront = 5, .behind = 4}, .activityWithCamera = false, .tintReset = false};
constexpr enemies::Volley kVolley{.flames = 6, .speedOfMax = 1};
constexpr double kMonsterBelow = 80;
constexpr double kDiesBelow = 1;
constexpr int kAlightOneIn = 2;
constexpr double kBounceTimer = 3, kHurtAgain = 10;
constexpr enemies::Scaled kSaltPower{1, 4}, kSaltHits{1, 1};
constexpr double kPoisonPower = 1.5, kPoisonHits = 5, kFirePower = 5, kFireHits = 5;
constexpr rt::Color kStruck = rt::Color::rgb(0xFF0000);

}  // namespace

EnemyMaster::EnemyMaster() { sprite = rt::sprite(kSprite); }

void EnemyMaster::describe(rt::TypeBuilder<EnemyMaster>& t) {
  t.collision(&EnemyMaster::touch).collision(&EnemyMaster::struck);
}

void EnemyMaster::onCreate() {
  const double p = startSheet(kStats, kSprite, kMoves);
  canMove = 1;
  canDash = 1;
  takeTemplateRollAndSummon();
  bounceTimer = bounceTimerMax = kBounceTimer;
  canHurtOnTouch = 1;
  hurtAgainTimer = kHurtAgain;
  canSummon = 1;
  canFireball = 1;
  canSummonMonster = 1;
  isToxic = 1;
  poisonPower = kPoisonPower;
  poisonHits = kPoisonHits;
  saltPower = kSaltPower.at(p);
  saltHits = kSaltHits.at(p);
  isBurning = 1;
  firePower = kFirePower;
  fireHits = kFireHits;
}

bool EnemyMaster::active() const {
  const Camera* camera = rt::first<Camera>();
  const bool flipping = camera && !rt::realEq(camera->move, 0);
  return !flipping && !rt::realEq(meActive, 0);
}

void EnemyMaster::onFrame() {
  if (active()) {
    walk(kMoves);
    // The three abilities share the timer, each running it down in turn.
    summonMonster(kMonsterBelow);
    castVolley(kVolley);
    if (on(seeingZudoz)) castCloud();
  }
  fade(kMoves.fadeRadius);
  if (curHealth < kDiesBelow) destroy();
}

void EnemyMaster::onEndFrame() { frameEnd(kFrameEnd); }

// Never tinted: a stroke's red does not show.
void EnemyMaster::onDraw() { drawByFacing(rt::kWhite, 3); }

void EnemyMaster::touch(Zudoz& z) {
  if (!on(canHurtOnTouch)) return;
  if (z.hitTimer <= 0) {
    // Burning, it may set him alight before the damage; toxic, it poisons him after it.
    if (rt::world().random().chance(kAlightOneIn) && on(isBurning)) loadFire(z, firePower, fireHits);
    const double d = curPower - protectionOf(z);
    hurt(z, touchValue(kCombat.touch, d, d), kCombat.blood);
    if (on(isToxic)) loadPoison(z, poisonPower, poisonHits);
  }
  rebound = 1;
}

void EnemyMaster::struck(Sword& sword) {
  if (swordContact(kCombat.sword) && swordHit(sword.curAttackPower, kCombat.sword)) tint = kStruck;
}
