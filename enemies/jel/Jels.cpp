#include "enemies/jel/Jels.h"

#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/ShieldForJels.h"
#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

RT_REGISTER_FAMILY(JelFamily)
RT_REGISTER(RedJel)
RT_REGISTER(E_Jel)
RT_REGISTER(BlueJel)
RT_REGISTER(YellowJel)
RT_REGISTER(BrownJel)

namespace {

using enemies::Drop;
using enemies::Spread;
using enemies::TouchMinimum;

// What every Jel moves by: hops that start at once, no aim offset, a side-step chase, no close-in step and no
// dash, a jump back of twice its speed and 20 px, the fade at 250 px. The rows give speed, chase bonus, sight,
// the turn timer, the hop cycle, how far past its speed Zudoz must be off an axis, and the side-step margin.
constexpr enemies::Movement jelMoves(double maxSpeed, double chaseBonus, double sightRadius, double turnTimerMax,
                                     double moveTimerMax, double thresholdPlus, double sideStep) {
  return {.maxSpeed = maxSpeed,
          .chaseBonus = chaseBonus,
          .sightRadius = sightRadius,
          .turnTimerMax = turnTimerMax,
          .moveTimerMax = moveTimerMax,
          .hopStartFull = false,
          .aimOffset = 0,
          .threshold = {1, thresholdPlus},
          .sideStep = sideStep,
          .stepTests = true,
          .closeIn = false,
          .dashDistance = 0,
          .reboundConstant = 20,
          .fadeRadius = 250};
}

// Every touch makes the medium blood; the sword's 0.25 minimum starts the same cool-down as any hit.
constexpr enemies::Combat jelCombat(TouchMinimum touch, double swordCoolDown) {
  return {.touch = touch,
          .blood = enemies::TouchBlood::Medium,
          .sword = {.minimum = 0.25, .coolDown = swordCoolDown, .coolDownAtMinimum = swordCoolDown},
          .flameCoolDown = 4};
}

// In front of Zudoz one step nearer than he is; behind him as far as the row says.
constexpr enemies::FrameEnd jelFrameEnd(std::optional<double> behind, bool tintReset = true) {
  return {.depth = {.inFront = 1, .behind = behind}, .activityWithCamera = false, .tintReset = tintReset};
}

constexpr double kListenRadius = 32;
constexpr double kWhiteAsNumber = 0xFFFFFF;  // the RedJel's colour
constexpr int kShieldDraw = 4;               // one E_Jel in this many carries a shield
constexpr double kDownAnimation = 0.2;       // sub-images a frame of the animated down facing
constexpr double kJitter = 1;                // px either way on each axis
constexpr int kShedOneIn = 3;                // a burning RedJel sheds a flame in one frame of this many
constexpr double kFacingDown = 270;
constexpr JelFlames kPlainFlames{.plain = 0.2, .fireWeight = 0.2};
// Flames on a charged or salted body: half its bolt power and two and a half times his fire addiction.
constexpr JelFlames boltFlames(bool eatsEveryFlame) {
  return {.boltShare = 0.5, .fireWeight = 2.5, .eatsEveryFlame = eatsEveryFlame};
}

// What every dying Jel leaves, then the hearts of its row, each by its chance.
constexpr Drop kRemains[] = {{&JelMother_Gel::typeInfo}, {&Slime_small::typeInfo}, {&Slime_medium::typeInfo}};
constexpr Spread kRedHeartX{-16, 16}, kRedHeartY{-5, 10}, kYellowHeartX{-15, 15};
constexpr Drop kRedDrops[] = {{&Heart_1::typeInfo, 1, kRedHeartX, kRedHeartY}, {&Heart_1::typeInfo, 3}};
constexpr Drop kPlainDrops[] = {{&Heart_1::typeInfo, 3}};
constexpr Drop kYellowDrops[] = {{&Heart_1::typeInfo, 1, kYellowHeartX}, {&Heart_5::typeInfo, 3, kYellowHeartX}};
constexpr Drop kBrownDrops[] = {{&Heart_1::typeInfo, 3}, {&Heart_5::typeInfo, 3}};

// The table.
constexpr JelRow kRedJel{.sprite = "spr_RedJel",
                         .stats = {{6}, {5}, {1}, 16},
                         .curPower = {4},
                         .firePower = {1},
                         .fireHits = {1, 2},
                         .canSummon = 1,
                         .color = kWhiteAsNumber,
                         .movement = jelMoves(1.9, 2, 64, 45, 20, 0, 3),
                         .combat = jelCombat(TouchMinimum::OneBelowTenth, 3),
                         .frameEnd = jelFrameEnd(4),
                         .burns = true,
                         .jitters = true,
                         .drops = kRedDrops};
constexpr JelRow kE_Jel{.sprite = "spr_E_Jel",
                        .downSprite = "spr_E_JelDown",
                        .stats = {{3}, {2}, {1, -0.5}, 10},
                        .curPower = {2},
                        .canSummon = 1,
                        .movement = jelMoves(1.8, 2, 64, 50, 40, 0, 5),
                        .combat = jelCombat(TouchMinimum::TenthFloor, 3),
                        .frameEnd = jelFrameEnd(4, false),
                        .jitters = true,
                        .steersOnLastSight = true,
                        .mayCarryShield = true,
                        .redWhileHit = true,
                        .flames = kPlainFlames,
                        .drops = kPlainDrops};
constexpr JelRow kBlueJel{.sprite = "spr_BlueJel",
                          .stats = {{7.5}, {7}, {0.5}, 30},
                          .curPower = {3},
                          .waterPower = {1},
                          .isCold = 1,
                          .movement = jelMoves(5, 2, 128, 10, 12, 0, 3),
                          .combat = jelCombat(TouchMinimum::None, 3),
                          .frameEnd = jelFrameEnd(1),
                          .waterTouch = true,
                          .drops = kPlainDrops};
constexpr JelRow kYellowJel{.sprite = "spr_YellowJel",
                            .stats = {{10}, {7}, {0.5}, 30},
                            .curPower = {4},
                            .boltPower = {2},
                            .movement = jelMoves(6, 3, 128, 12, 10, 2, 3),
                            .combat = jelCombat(TouchMinimum::None, 3),
                            .frameEnd = jelFrameEnd(1),
                            .waterTouch = true,
                            .flames = boltFlames(true),
                            .killGuard = true,
                            .drops = kYellowDrops};
constexpr JelRow kBrownJel{.sprite = "spr_BrownJel",
                           .stats = {{12}, {5}, {3.5}, 30},
                           .curPower = {5},
                           .saltPower = {2},
                           .saltHits = {1, 1},
                           .movement = jelMoves(4, 2, 80, 24, 18, 0, 3),
                           .combat = jelCombat(TouchMinimum::None, 5),
                           .frameEnd = jelFrameEnd(std::nullopt),
                           .waterTouch = true,
                           .flames = boltFlames(false),
                           .killGuard = true,
                           .drops = kBrownDrops};

}  // namespace

RedJel::RedJel() : JelFamily(kRedJel) {}
E_Jel::E_Jel() : JelFamily(kE_Jel) {}
BlueJel::BlueJel() : JelFamily(kBlueJel) {}
YellowJel::YellowJel() : JelFamily(kYellowJel) {}
BrownJel::BrownJel() : JelFamily(kBrownJel) {}

void jel::playHitSound() {
  static const rt::Sound* const sounds[] = {&rt::Sounds::get(kHitSounds[0]), &rt::Sounds::get(kHitSounds[1]),
                                            &rt::Sounds::get(kHitSounds[2])};
  shell::playSound(*sounds[rt::world().random().whole(0, 2)]);
}

void JelFamily::describe(rt::TypeBuilder<JelFamily>& t) {
  RT_FIELDS(t, depthi, shield, color)
      .collision(&JelFamily::touch)
      .collision(&JelFamily::struck)
      .collision(&JelFamily::burnt);
}

void JelFamily::onCreate() {
  const double p = startSheet(row_.stats, row_.sprite, row_.movement);
  curPower = row_.curPower.at(p);
  if (row_.downSprite) downSprite = rt::sprite(row_.downSprite);
  listenRadius = kListenRadius;
  canMove = 1;
  canHurtOnTouch = 1;
  canSummon = row_.canSummon;
  isCold = row_.isCold;
  isBurning = row_.burns ? 1 : 0;
  firePower = row_.firePower.at(p);
  fireHits = row_.fireHits.at(p);
  waterPower = row_.waterPower.at(p);
  boltPower = row_.boltPower.at(p);
  saltPower = row_.saltPower.at(p);
  saltHits = row_.saltHits.at(p);
  color = row_.color;
  depthi = 0;
  if (!row_.frameEnd.depth.behind) depth = depthi = enemies::kHeightSort - y;
  shield = 0;
  if (row_.mayCarryShield && p > 1) {
    shield = static_cast<double>(rt::world().random().whole(1, kShieldDraw));
    if (rt::realEq(shield, 1)) rt::create<ShieldForJels>(x, y)->myAim = handle();
  }
}

void JelFamily::onFrame() {
  // The gate: only a room's set-up sets the flag, which every frame end clears again.
  if (!rt::realEq(meActive, 0)) return;
  const enemies::Movement& m = row_.movement;
  if (row_.steersOnLastSight) {
    countTurn();
    if (on(seeingZudoz)) steer(m);
    turnWhenDue();
    sight(m);
  } else {
    turnTimer();
    if (sight(m)) steer(m);
  }
  hop(m);
  reboundJump(m);
  fade(m.fadeRadius);
  if (row_.burns) burnByDistance();
  deathTest();
  if (row_.burns) shed();  // also in the frame it died
}

void JelFamily::steer(const enemies::Movement& m) {
  if (!rt::first<Zudoz>()) return;
  chase(m);
  if (!row_.jitters) return;
  rt::Random& random = rt::world().random();
  const double dx = random.realRange(-kJitter, kJitter), dy = random.realRange(-kJitter, kJitter);
  if (rt::placeFree(*this, x + dx, y)) x += dx;
  if (rt::placeFree(*this, x, y + dy)) y += dy;
}

void JelFamily::burnByDistance() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  if (!near(*z, row_.movement.fadeRadius))
    isBurning = 0;
  else if (rt::realEq(getHit, 0))
    isBurning = 1;
}

void JelFamily::shed() {
  if (on(isBurning) && rt::realEq(getHit, 0) && rt::world().random().whole(0, kShedOneIn - 1) == 0) flameAround();
}

void JelFamily::onEndFrame() {
  if (!row_.frameEnd.depth.behind) depthi = enemies::kHeightSort - y;
  if (row_.burns && getHit > 0) isBurning = 0;
  frameEnd(row_.frameEnd);
  // The animated down facing runs only while it faces down.
  if (row_.downSprite && rt::realEq(myDirection, kFacingDown)) {
    frameIndex += kDownAnimation;
    const double frames = downSprite->frames;
    if (frameIndex >= frames) frameIndex -= frames;
  }
}

void JelFamily::onDraw() {
  const rt::Color look = !row_.redWhileHit ? tint : getHit > 0 ? rt::Color::rgb(0xFF0000) : rt::kWhite;
  drawByFacing(look, row_.downSprite ? frameIndex : 3);
}

void JelFamily::onDestroy() {
  if (row_.killGuard && !killed()) return;
  drop(kRemains);
  drop(row_.drops);
}

void JelFamily::touch(Zudoz& z) {
  if (!on(canHurtOnTouch)) return;
  if (z.hitTimer <= 0) {
    // A burning Jel's touch may set him alight: the roll is made whatever the touch then takes.
    if (row_.burns && rt::world().random().chance(2) && on(isBurning)) loadFire(z, firePower, fireHits);
    const double d = curPower + (row_.waterTouch ? waterPower : 0) - protectionOf(z);
    hurt(z, touchValue(row_.combat.touch, d, d), row_.combat.blood);
  }
  rebound = 1;
}

void JelFamily::struck(Sword& sword) {
  if (!swordContact()) return;
  jel::playHitSound();
  swordHit(sword.curAttackPower, row_.combat.sword);
}

void JelFamily::burnt(Flame_small& flame) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!row_.flames || !z) return;
  const JelFlames& f = *row_.flames;
  const bool players = on(flame.zudozMade);
  flameHit(flame, flameDamage(*z, f.plain + boltPower * f.boltShare, f.fireWeight), row_.combat.flameCoolDown);
  if (!f.eatsEveryFlame) return;
  if (players) jel::playHitSound();
  flame.destroy();
}
