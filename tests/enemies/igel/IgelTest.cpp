// The Igel: its sheet by the playthrough of its making, its heavy touch with its tenth at the least, the sword
// that draws its blood and tires him and lands only above its hide, the flames that pass it, the hold a room's
// set-up puts on it, and the two hearts it leaves however it ends.
#include <gtest/gtest.h>

#include <string>

#include "enemies/igel/Igel.h"
#include "player/effects/Blood.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::EnemyFixture;

// Checks the Igel by making it at a chosen spot, overriding a few of its fields and stepping the
// world by whole frames. What happened is then read from Zudoz's hearts and stamina, from its own
// health and position, and from counts of the blood, slime and hearts left lying. Each test calls
// field() first, with the playthrough and his stats as text where they matter, since the later
// numbers rest on them. Move timers of 1000 keep the hop out of the measured frames, so it adds
// nothing to a distance.
class Igels : public EnemyFixture {};

TEST_F(Igels, ItsSheetIsScaledByThePlaythroughOfItsMakingItsElementsAreNot) {
  field();
  for (const double p : {1.0, 2.0}) {
    master().myPlaythrough = p;
    // The spots differ by round, y 200 and then 300, as nothing removes the first Igel before the
    // second is made. The scaled values double in the second round, health from 25 to 50, while
    // the plain ones must read the same in both.
    Igel& e = make<Igel>(100, 100 + 100 * p);
    SCOPED_TRACE("playthrough " + std::to_string(p));
    EXPECT_DOUBLE_EQ(e.curHealth, 25 * p);
    EXPECT_DOUBLE_EQ(e.curPower, 11.564 * p);
    EXPECT_DOUBLE_EQ(e.curDefense, 2.2 * p);
    EXPECT_EQ(e.curStamina, 13);
    EXPECT_EQ(e.firePower, 2);
    EXPECT_EQ(e.waterPower, 2);
    EXPECT_EQ(e.earthPower, 2);
    EXPECT_EQ(e.boltPower, 2);
    EXPECT_EQ(e.saltPower, 0);
    EXPECT_EQ(e.poisonPower, 1);
    EXPECT_EQ(e.poisonHits, 1);
    EXPECT_EQ(e.isToxic, 0);
    EXPECT_EQ(e.isBurning, 0);
    EXPECT_EQ(e.canMove, 1);
    EXPECT_EQ(e.canDash, 0);
    EXPECT_EQ(e.dashDistance, 40);
    EXPECT_EQ(e.canSummon, 1);
    EXPECT_EQ(e.canPoisonCloud, 0);
    EXPECT_EQ(e.canSummonMonster, 0);
    EXPECT_EQ(e.summonTimer, 50);
    EXPECT_EQ(e.summonSpeed, 0.04);
    EXPECT_EQ(e.monster, "E_Jel");
    EXPECT_EQ(e.rollTimerMax, 30);
    EXPECT_EQ(e.rollTimerLoad, 30);
    EXPECT_DOUBLE_EQ(e.rollSpeedMax, 7 / 2.5);
    EXPECT_EQ(e.rollDropCount, 4);
    EXPECT_EQ(e.hurtAgainTimer, 6);
    EXPECT_EQ(e.normalHit, 1);
    EXPECT_EQ(e.curSpeed, 7);
    EXPECT_EQ(e.sightRadius, 120);
    EXPECT_EQ(e.myDirectionTurnTimer, 40);
    EXPECT_EQ(e.moveTimer, 4);
    EXPECT_EQ(e.blocki, 0);
    EXPECT_TRUE(world::dangerNear(e.x, e.y));
  }
}

struct TouchCase {
  const char* name;
  std::string stats;
  double hearts;
  friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

class IgelTouch : public Igels, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(IgelTouch, TakesItsPowerLessHisProtectionAndATenthAtTheLeast) {
  const TouchCase& c = GetParam();
  Zudoz& z = field(1, c.stats);
  // A hundred hearts are far more than the 10.564 of the hardest case, so he outlives the touch
  // and the loss reads as a plain difference.
  z.curHearts = 100;
  Igel& e = still<Igel>(z.x, z.y);
  step();
  EXPECT_NEAR(100 - z.curHearts, c.hearts, 1e-9);
  EXPECT_EQ(rt::count<Blood_medium>(), 1);
  EXPECT_EQ(z.hitTimer, 48) << "his invulnerability";
  EXPECT_EQ(e.rebound, 1);
}

// His protection comes off its power of 11.564: a newcomer loses 10.564, so his own protection
// counts as 1, and 11.564 - 11.464 is just 0.1. With 30 the difference is negative and the floor
// takes over. The tenth is a fixed 0.1 heart, not a share of the power.
INSTANTIATE_TEST_SUITE_P(Igels, IgelTouch,
                         ::testing::Values(TouchCase{"APlainNewcomer", "", 10.564},
                                           TouchCase{"AtTheTenth", "myProtection=11.464\n", 0.1},
                                           TouchCase{"FarAbove", "myProtection=30\n", 0.1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Igels, AFreeOneJumpsBackFortySevenPixelsAfterATouchAHeldOneStays) {
  Zudoz& z = field();
  z.curHearts = 1000;
  Igel& free = make<Igel>(z.x + 20, z.y);  // touching him, its box on his
  free.moveTimer = free.moveTimerMax = 1000;
  step();
  EXPECT_EQ(free.myDirection, 180) << "facing him";
  EXPECT_EQ(free.rebound, 1);
  // The touch merely sets the request; the jump follows in the next frame, by the speed of that
  // frame. At 100 px he is still inside its sight of 120, and seeing him raises its speed from 7
  // to the 11 used below.
  free.x = z.x + 100;  // out of his reach, still in its sight
  step();
  EXPECT_EQ(free.x, z.x + 100 + 47) << "11 x 2 + 25, away from him";

  Igel& held = make<Igel>(z.x - 20, z.y);
  held.blocki = 1;
  // With so little left on it, the timer would run out and start again during the 60 frames below
  // unless the hold stops it too.
  held.myDirectionTurnTimer = 2;
  for (int frame = 0; frame < 60; ++frame) step();
  EXPECT_EQ(held.x, z.x - 20) << "never moves";
  EXPECT_EQ(held.y, z.y);
  EXPECT_EQ(held.myDirection, 0) << "never turns";
  EXPECT_EQ(held.myDirectionTurnTimer, 2);
  EXPECT_EQ(held.rebound, 1) << "its requests wait";
  EXPECT_EQ(held.appear, 20) << "it still fades in";
  held.curHealth = 0;
  step();
  // The one left is the free Igel of the first half. The held one is gone, so its reference must
  // not be used from here on.
  EXPECT_EQ(rt::count<Igel>(), 1) << "and it still dies";
}

struct SwordCase {
  const char* name;
  std::string stats;  // his attack power
  double lost;        // a landed stroke's
  friend void PrintTo(const SwordCase& c, std::ostream* os) { *os << c.name; }
};

class IgelSword : public Igels, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(IgelSword, DrawsBloodOnEveryFrameAndLandsOnlyAboveItsHideTiringHim) {
  const SwordCase& c = GetParam();
  Zudoz& z = field(1, c.stats);
  Igel& e = still<Igel>(z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  e.canMove = 1;  // its knock-back requested on every frame of contact
  e.moveTimer = e.moveTimerMax = 1000;
  // Without regeneration his stamina falls by the strokes alone, so the end of the test can
  // compare it with the count of landed ones.
  z.staminaRegen = 0;
  const double stamina = z.curStamina;
  make<Sword>(z.x, z.y);
  int landed = 0;
  for (int frame = 0; frame < 6; ++frame) {
    e.x = z.x + 30;  // kept in the swing
    const double before = e.curHealth;
    // Old drops go before the step, so the count of 1 belongs to this frame and is no sum over the
    // swing.
    rt::each<Blood_small>([](Blood_small& b) { b.destroy(); });
    step();
    EXPECT_EQ(rt::count<Blood_small>(), 1) << "frame " << frame;
    EXPECT_EQ(e.rebound, 1);
    // A stroke counts as landed if health fell. In six frames that happens at frames 0 and 3,
    // hence the 2 expected after the loop.
    if (e.curHealth < before) {
      ++landed;
      EXPECT_NEAR(before - e.curHealth, c.lost, 1e-9);
      EXPECT_EQ(frame % 3, 0) << "every 3 frames at most";
    }
  }
  EXPECT_EQ(rt::count<Slime_small>(), 0);
  EXPECT_EQ(landed, c.lost > 0 ? 2 : 0);
  EXPECT_EQ(z.curStamina, stamina - landed) << "each landed stroke tires him";
  if (c.lost == 0) {
    EXPECT_EQ(e.getHit, 0) << "no cool-down";
  }
}

// Its hide is the defence of 2.2 at playthrough 1. An attack of 5 takes 2.8 a stroke; 2.2 leaves
// exactly nothing and 1 would go negative, and both must count as no hit.
INSTANTIATE_TEST_SUITE_P(Igels, IgelSword,
                         ::testing::Values(SwordCase{"AboveItsHide", "maxAttackPower=5\n", 5 - 2.2},
                                           SwordCase{"AtItsHide", "maxAttackPower=2.2\n", 0},
                                           SwordCase{"BelowIt", "maxAttackPower=1\n", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Igels, HisFlamesPassItNeitherHurtingItNorGoingOut) {
  Zudoz& z = field();
  Igel& e = still<Igel>(z.x + 200, z.y);
  Flame_small& flame = make<Flame_small>(e.x, e.y - 6);
  flame.zudozMade = 1;
  // A handle can still be asked once its instance is gone and then gives null, where a reference
  // would dangle.
  const rt::Handle h = flame.handle();
  step();
  EXPECT_EQ(e.curHealth, e.maxHealth);
  EXPECT_NE(rt::get<Flame_small>(h), nullptr);
}

TEST_F(Igels, LeavesAHeartOfFiveAndOneOfTenHoweverItEnds) {
  field();
  for (const bool killed : {true, false}) {
    Igel& e = still<Igel>(700, 100);
    // The killed one needs a frame for its end to be noticed; the destroyed one drops its hearts
    // within destroy() itself, so no step comes before the counts.
    if (killed) {
      e.curHealth = 0;
      step();
    } else {
      e.destroy();
    }
    EXPECT_EQ(rt::count<Heart_5>(), 1) << killed;
    EXPECT_EQ(rt::count<Heart_10>(), 1) << killed;
    const Heart_10* h = rt::first<Heart_10>();
    EXPECT_EQ(h->x, 700);
    EXPECT_EQ(h->y, 100);
    // Both rounds expect exactly one heart of each kind at the same spot, so those of the first
    // must be cleared away.
    rt::each<HeartPickup>([](HeartPickup& heart) { heart.destroy(); });
    step();
  }
}

}  // namespace
