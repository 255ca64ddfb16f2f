/*
 * Fills and runs one enemy by handing its constant rows to the shared steps of EnemyParent. The
 * sheet is filled at creation, each frame walks, fades and tests for death, and the frame end
 * settles depth and activity. Contacts work on the same sheet: one handler hurts Zudoz, the other
 * takes his sword stroke. Only the walk depends on blocki.
 */
#include "enemies/igel/Igel.h"

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Igel)

namespace {

constexpr const char* kSprite = "spr_Igel";
// The first three grow with the playthrough p: at p = 2 health is 50, touch power 23.128 and
// defence 4.4, while stamina stays 13.
constexpr enemies::Stats kStats{{25}, {11.564}, {2.2}, 13};
constexpr double kElements = 2;                      // its fire, water, earth and air, whatever the journey
constexpr double kPoisonPower = 1, kPoisonHits = 1;  // never loaded: it is not toxic
constexpr double kHurtAgain = 6, kNormalHit = 1;
// With these numbers it turns along an axis once Zudoz is more than 1 x 7 + 0 = 7 px off it, and a
// rebound at speed 7 is 2 x 7 + 25 = 39 px.
constexpr enemies::Movement kMoves{.maxSpeed = 7,
                                   .chaseBonus = 4,
                                   .sightRadius = 120,
                                   .turnTimerMax = 40,
                                   .moveTimerMax = 4,
                                   .hopStartFull = true,
                                   .aimOffset = 0,
                                   .threshold = {1, 0},
                                   .sideStep = 2,
                                   .stepTests = true,
                                   .closeIn = true,
                                   .dashDistance = 40,
                                   .reboundConstant = 25,
                                   .fadeRadius = 250};
// A touch of at most a tenth still takes a tenth; the sword strikes with his full power, draws blood and tires
// him, and only a stroke above its hide lands.
constexpr enemies::Combat kCombat{.touch = enemies::TouchMinimum::TenthFloor,
                                  .blood = enemies::TouchBlood::Medium,
                                  .sword = {.minimum = std::nullopt,
                                            .coolDown = 3,
                                            .coolDownAtMinimum = 3,
                                            .stamina = enemies::StaminaCost::Player,
                                            .splash = enemies::Splash::Blood}};
constexpr enemies::FrameEnd kFrameEnd{.depth = {.inFront = 5, .behind = 4}, .activityWithCamera = false};
constexpr enemies::Drop kDrops[] = {{&Heart_5::typeInfo}, {&Heart_10::typeInfo}};

}  // namespace

Igel::Igel() { sprite = rt::sprite(kSprite); }

void Igel::describe(rt::TypeBuilder<Igel>& t) { RT_FIELDS(t, blocki).collision(&Igel::touch).collision(&Igel::struck); }

void Igel::onCreate() {
  startSheet(kStats, kSprite, kMoves);
  takeTemplateRollAndSummon();
  // Set after the shared steps, so these values stand whatever those steps wrote.
  firePower = waterPower = earthPower = boltPower = kElements;
  poisonPower = kPoisonPower;
  poisonHits = kPoisonHits;
  canMove = 1;
  canSummon = 1;  // with none of its abilities switched on
  canHurtOnTouch = 1;
  hurtAgainTimer = kHurtAgain;
  normalHit = kNormalHit;
  // A room's set-up has to write its 1 after this, or it is cleared here.
  blocki = 0;
}

void Igel::onFrame() {
  if (!on(blocki)) walk(kMoves);
  fade(kMoves.fadeRadius);
  deathTest();
}

void Igel::onEndFrame() { frameEnd(kFrameEnd); }

void Igel::onDraw() { drawByFacing(); }

void Igel::onDestroy() { drop(kDrops); }

void Igel::touch(Zudoz& z) { contactAttack(z, kCombat); }

// The damage is Zudoz's own curAttackPower, not the sword's as in E_JelHouse, so without him no
// hit is applied. swordContact stands first in the test and so runs even then.
void Igel::struck(Sword&) {
  const Zudoz* z = rt::first<Zudoz>();
  if (swordContact(kCombat.sword) && z) swordHit(z->curAttackPower, kCombat.sword);
}
