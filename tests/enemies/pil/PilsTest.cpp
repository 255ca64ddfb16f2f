// The Pil family's rows: each member's sheet by the playthrough of its making, its casting (the tries of its
// summon timer, clouds where it stands, the BurnPil's volley and its pause), its touch (the poison roll with its
// cloud on him, the BurnPil's burn), its sword (his full power, the cool-downs by the row) and its flames, the
// burning ones' shed flames and start, the drops (where they land: the enemies' lifecycle test), and the pop of
// its death heard near him.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "enemies/pil/Pils.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/Pills.h"
#include "player/shots/Shots.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"

namespace {

using testing_support::EnemyFixture;

// The names are the registered type names that makeNamed looks up. The danger zone test walks this
// list and takes its expected count from its size, while the sheet and the other rows spell their
// members out separately, so a new Pil has to be added to each.
constexpr const char* kMembers[] = {"ToxicPil",   "PoisonPil", "PurplePil", "E_Pil",   "Pil_Brown",
                                    "Pil_Yellow", "FirePil",   "BurnPil",   "DeathPil"};

class Pils : public EnemyFixture {
 protected:
  // The name must belong to a registered type derived from PilFamily, because the lookup is
  // dereferenced at once and the cast is not checked at run time. The Pil gets its normal start
  // values, so it can hop, turn, cast and hurt on touch.
  PilFamily& makeNamed(const std::string& member, double x, double y) {
    return static_cast<PilFamily&>(*world_->create(*rt::Types::find(member), x, y));
  }
  // One that keeps its place: no hops, no rebounds, blind, casting nothing unless the test lets it.
  PilFamily& stillNamed(const std::string& member, double x, double y) {
    PilFamily& e = makeNamed(member, x, y);
    e.canMove = 0;
    e.sightRadius = 0;
    // These switches are set after the making and before any frame, so the first step already
    // obeys them. Hurting on touch stays on, so a test that puts the Pil beside Zudoz for another
    // purpose turns that off itself.
    e.canSummon = 0;
    return e;
  }
  // The flames made this frame, at their defaults: they have not yet had a frame of their own.
  static int newFlames() {
    int n = 0;
    // A flame leaves 15 with its first own frame, so calling this once after each step counts
    // every flame once, in the frame of its making. Older flames may stay in the world without
    // disturbing the count.
    rt::each<Flame_small>([&](Flame_small& f) { n += f.counter == 15 ? 1 : 0; });
    return n;
  }
};

// --- The sheet ---

struct SheetCase {
  const char* member;
  double health, power, defense, stamina;             // per playthrough
  // Hits grow by addition and power by multiplication: the ToxicPil's poison has 3 + 1 = 4 hits in
  // playthrough 1 and 3 + 2 = 5 in playthrough 2, while its power goes from 3.25 to 6.5. A plus of
  // 0 means no hits at all, as for the FirePil, which still has a fire power of 1.5 per
  // playthrough.
  double poison, poisonHitsPlus, fire, fireHitsPlus;  // power per playthrough, hits: plus + p (0: none)
  double toxic, burning, fireball, rebound;
  double speed, sight, turn, hop, summonMax, summonSpeed;
  friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.member; }
};

// Only health, power, defence, poison and fire change with the playthrough. The ToxicPil of
// playthrough 2 has 30 health, 18 power and 7.6 defence, but still 18 stamina and a speed of 5.9.
constexpr SheetCase kSheets[] = {
    {"ToxicPil", 15, 9, 3.8, 18, 3.25, 3, 0, 0, 1, 0, 0, 0, 5.9, 100, 45, 10, 20, 2},
    {"PoisonPil", 16, 8, 3.42, 18, 2.245, 2, 0, 0, 1, 0, 0, 0, 4.9, 110, 25, 12, 20, 2},
    {"PurplePil", 5, 4, 0.8, 18, 1.25, 4, 0, 0, 1, 0, 0, 0, 5.5, 100, 55, 20, 20, 2},
    {"E_Pil", 3, 1, 0.5, 13, 1, 2, 0, 0, 1, 0, 0, 0, 4, 100, 75, 25, 30, 0.6},
    {"Pil_Brown", 14, 4.5, 5.5, 13, 1, 2, 0, 0, 0, 0, 0, 0, 3.5, 70, 30, 12, 30, 0.6},
    {"Pil_Yellow", 16, 5.5, 4.5, 13, 1, 2, 0, 0, 0, 0, 0, 0, 5.5, 120, 20, 6, 30, 0.6},
    {"FirePil", 7, 4, 2.5, 18, 1, 4, 1.5, 0, 1, 1, 0, 0, 5.9, 110, 55, 18, 20, 2},
    {"BurnPil", 5.5, 5.5, 2.5, 18, 1.5, 4, 2, 3, 1, 1, 1, 1, 4, 100, 25, 12, 40, 2},
    // The ToxicPil's strength and poison, the E_Pil's hops and clouds.
    {"DeathPil", 15, 9, 3.8, 18, 3.25, 3, 0, 0, 1, 0, 0, 0, 4, 100, 75, 25, 30, 0.6},
};

class PilSheet : public Pils, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(PilSheet, IsScaledByThePlaythroughOfItsMaking) {
  const SheetCase& c = GetParam();
  field();
  for (const double p : {1.0, 2.0}) {
    // The playthrough is set before the Pil is made, since its stats are taken from it at the
    // making. No frame runs in this test, so the timers and the current health are still at their
    // full start values when they are compared.
    master().myPlaythrough = p;
    PilFamily& e = makeNamed(c.member, 100, 100);
    SCOPED_TRACE(std::string(c.member) + " of playthrough " + std::to_string(p));
    EXPECT_DOUBLE_EQ(e.maxHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.curHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.curPower, c.power * p);
    EXPECT_DOUBLE_EQ(e.curDefense, c.defense * p);
    EXPECT_EQ(e.curStamina, c.stamina);
    EXPECT_DOUBLE_EQ(e.poisonPower, c.poison * p);
    EXPECT_DOUBLE_EQ(e.poisonHits, c.poisonHitsPlus + p);
    EXPECT_DOUBLE_EQ(e.firePower, c.fire * p);
    // The condition keeps the playthrough from being added where the row has no fire hits; without
    // it the ToxicPil would be expected to have 1 or 2 of them.
    EXPECT_DOUBLE_EQ(e.fireHits, c.fireHitsPlus > 0 ? c.fireHitsPlus + p : 0);
    EXPECT_EQ(e.isToxic, c.toxic);
    EXPECT_EQ(e.isBurning, c.burning);
    EXPECT_EQ(e.canFireball, c.fireball);
    EXPECT_EQ(e.rebound, c.rebound);
    EXPECT_EQ(e.curSpeed, c.speed) << "speeds do not scale";
    EXPECT_EQ(e.sightRadius, c.sight);
    EXPECT_EQ(e.myDirectionTurnTimer, c.turn);
    EXPECT_EQ(e.moveTimer, c.hop) << "a full hop cycle";
    EXPECT_EQ(e.summonTimer, c.summonMax);
    EXPECT_EQ(e.summonTimerMax, c.summonMax);
    EXPECT_EQ(e.summonSpeed, c.summonSpeed);
    EXPECT_EQ(e.summonStop, 30);
    EXPECT_EQ(e.canSummon, 1);
    EXPECT_EQ(e.canPoisonCloud, 1);
    EXPECT_EQ(e.canSummonMonster, 0);
    EXPECT_EQ(e.monster, "E_Jel");
    EXPECT_EQ(e.canMove, 1);
    EXPECT_EQ(e.canDash, 0);
    EXPECT_EQ(e.dashDistance, 0);
    EXPECT_EQ(e.canHurtOnTouch, 1);
    EXPECT_EQ(e.myDirection, 0);
    EXPECT_EQ(e.appear, 0);
    EXPECT_EQ(e.sprite, rt::sprite((std::string("spr_") + c.member).c_str()));
  }
}

INSTANTIATE_TEST_SUITE_P(Pils, PilSheet, ::testing::ValuesIn(kSheets),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(Pils, EveryPilLeavesADangerZoneWhereItWasMade) {
  field();
  constexpr int kCount = static_cast<int>(std::size(kMembers));
  for (int k = 0; k < kCount; ++k) {
    makeNamed(kMembers[k], 700, 60 + 50 * k);
    EXPECT_TRUE(world::dangerNear(700, 60 + 50 * k)) << kMembers[k];
  }
  // The check at each spot shows that a zone is near the Pil, and the total shows that each Pil
  // left exactly one.
  EXPECT_EQ(rt::count<DangerZone>(), kCount);
}

// --- Casting ---

struct CastCase {
  const char* member;
  // The interval follows from the sheet's timer and its speed: 20 at 2 a frame gives 10, and 40 at
  // 2 gives 20. The E_Pil's 30 at 0.6 stands at 1.2 after 48 frames and at 0.6 after 49, and it
  // tries on the 49th, so a try does not wait for the timer to reach 0.
  int first;  // the frame of its life of the first try, and of every try after it; 0: none
  bool clouds;
  friend void PrintTo(const CastCase& c, std::ostream* os) { *os << c.member; }
};

class Casting : public Pils, public ::testing::WithParamInterface<CastCase> {};

TEST_P(Casting, TriesOnEveryNthFrameOfItsLifeFarFromHimAndUnseen) {
  const CastCase& c = GetParam();
  Zudoz& z = field();
  PilFamily& e = stillNamed(c.member, z.x + 600, z.y);
  e.canSummon = 1;
  e.canHurtOnTouch = 0;
  std::vector<int> tries;
  int clouds = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    const double timer = e.summonTimer;
    const int before = rt::count<PoisonCloud_small>();
    step();
    // The timer only falls between tries, so a rise over one step means that it was filled up
    // again. That marks a try whether or not a cloud came of it.
    if (e.summonTimer > timer) tries.push_back(frame);
    const int made = rt::count<PoisonCloud_small>() - before;
    clouds += made;
    if (made > 0) {
      EXPECT_EQ(tries.empty() ? 0 : tries.back(), frame) << "only on a try";
      EXPECT_EQ(e.summonStop, 30) << "its pause starts again";
    }
  }
  std::vector<int> expected;
  // The test for a positive interval also keeps the loop from running forever, as a step of 0
  // would never pass 150. An interval of 49 gives 49, 98 and 147; an interval of 0 gives an empty
  // list, so such a Pil must never try although canSummon is 1.
  for (int frame = c.first; c.first > 0 && frame <= 150; frame += c.first) expected.push_back(frame);
  EXPECT_EQ(tries, expected);
  // Only the absence of clouds is checked here. A cloud comes by chance, and a run holds few
  // tries, three for the E_Pil, so a casting row could fairly end without one; the share is
  // measured by the next test with many Pils.
  if (!c.clouds) {
    EXPECT_EQ(clouds, 0);
  }
  EXPECT_EQ(e.appear, 0) << "out of his sight and far, still invisible";
}

// The BurnPil has tries but no clouds, because its try sends a volley of flames instead.
INSTANTIATE_TEST_SUITE_P(Pils, Casting,
                         ::testing::Values(CastCase{"ToxicPil", 10, true}, CastCase{"PoisonPil", 10, true},
                                           CastCase{"PurplePil", 10, true}, CastCase{"FirePil", 10, true},
                                           CastCase{"E_Pil", 49, true}, CastCase{"DeathPil", 49, true},
                                           CastCase{"BurnPil", 20, false}, CastCase{"Pil_Brown", 0, false},
                                           CastCase{"Pil_Yellow", 0, false}),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(Pils, ACloudComesOfAboutOneTryInThreeWhereThePilStands) {
  Zudoz& z = field();
  std::vector<rt::Handle> pils;
  // All forty are made before the first frame and share the ToxicPil's interval of 10, so their
  // tries fall on the same frame. Ten rounds then give 400 tries.
  for (int k = 0; k < 40; ++k) {
    PilFamily& e = stillNamed("ToxicPil", 100 + 20 * k, z.y + 400);
    e.canSummon = 1;
    pils.push_back(e.handle());
  }
  int clouds = 0;
  for (int tryNo = 0; tryNo < 10; ++tryNo) {
    // Nine frames pass without a try and the tenth holds all forty, so the count is taken just
    // before that one and the clouds of earlier rounds are left out.
    steps(9);
    const int before = rt::count<PoisonCloud_small>();
    step();
    clouds += rt::count<PoisonCloud_small>() - before;
    // The new ones, which have drifted but not yet aged: where a Pil stands.
    rt::each<PoisonCloud_small>([&](PoisonCloud_small& c) {
      if (c.counter != 60) return;
      EXPECT_NEAR(c.y, z.y + 400, 0.1 + 1e-9);
      // The remainder is the distance to the nearest multiple of 20, between -10 and 10, so one
      // check serves the whole row of Pils from x = 100 to 880. The tolerance is one frame's drift
      // of 0.1.
      EXPECT_NEAR(std::remainder(c.x - 100, 20), 0, 0.1 + 1e-9);
    });
  }
  // With a chance of one in three about 133 clouds are expected, with a standard deviation of
  // about 9.4. The bounds of 93 and 173 lie more than four deviations away.
  EXPECT_GT(clouds, 400 / 3 - 40);
  EXPECT_LT(clouds, 400 / 3 + 40);
}

TEST_F(Pils, ABurnPilsVolleySendsTenFlamesAlongItsFacingAndLeavesItUntouchableForTwentyFrames) {
  Zudoz& z = field(2);
  PilFamily& e = stillNamed("BurnPil", z.x + 200, z.y);
  e.canSummon = 1;
  // A BurnPil is made with a rebound pending, which would move it from its place, so it is
  // cleared. The long turn timer then holds the facing at 90 through as many as 60 tries.
  e.rebound = 0;
  e.myDirection = 90;
  e.myDirectionTurnTimer = 1000;
  // A try every frame until one fires.
  int flames = 0;
  for (int n = 0; n < 60 && flames < 10; ++n) {
    // At a summon speed of 2 a timer of 1.5 runs out within the frame, so each pass is a try. The
    // cool-down is cleared and the old flames are removed each time, so the count below belongs to
    // a single volley.
    e.summonTimer = 1.5;
    e.getHit = 0;
    rt::each<Flame_small>([](Flame_small& f) { f.destroy(); });
    step();
    flames = 0;
    rt::each<Flame_small>([&](Flame_small& f) {
      if (f.counter != 15) return;
      // The BurnPil also sheds flames when out of its cool-down, and these are just as new. Only
      // the volley's flames have fireball at 1.
      if (!rt::realEq(f.fireball, 1)) return;  // not its shed ones
      ++flames;
      EXPECT_EQ(f.direction, 90);
      EXPECT_EQ(f.speed, 8) << "twice its top speed";
      EXPECT_EQ(f.fireHits, 3);
      EXPECT_DOUBLE_EQ(f.firePower, 0.5 * 2);
      EXPECT_EQ(f.zudozMade, 0);
      EXPECT_EQ(f.x, e.x) << "made where it stands";
      // A direction of 90 points up the screen, where y gets smaller, so one frame at speed 8
      // changes y by -8 and leaves x alone.
      EXPECT_EQ(f.y, e.y - 8) << "and flown a frame";
    });
  }
  ASSERT_EQ(flames, 10);
  EXPECT_EQ(e.getHit, 19) << "20, less one frame end";
  EXPECT_EQ(e.summonTimer, 40);
  // Untouchable: a stroke splashes and knocks it back, but lands nothing, and it sheds nothing.
  make<Sword>(z.x, z.y);
  e.x = z.x + 30;
  e.canHurtOnTouch = 0;
  e.canMove = 1;
  e.moveTimer = e.moveTimerMax = 1000;  // no hops
  const double health = e.curHealth;
  step();
  EXPECT_EQ(e.rebound, 1);
  EXPECT_EQ(rt::count<Slime_small>(), 1);
  int shed = newFlames();
  // Six frames of the sword follow the volley. The cool-down stood at 19 and loses one a frame, so
  // it is still above 0 at the end and covers every one of them.
  for (int frame = 1; frame < 6; ++frame) {
    step();
    shed += newFlames();
  }
  EXPECT_EQ(e.curHealth, health);
  EXPECT_EQ(shed, 0);
  EXPECT_GT(e.getHit, 0);
}

// --- The touch ---

struct PoisonTouchCase {
  const char* member;
  // Each share is a chance per landed touch. The BurnPil's 1/3 and 1/2 give about 100 poisonings
  // and 150 burns in 300 touches.
  double poisonShare, burnShare;  // of the landed touches
  friend void PrintTo(const PoisonTouchCase& c, std::ostream* os) { *os << c.member; }
};

class PoisonTouch : public Pils, public ::testing::WithParamInterface<PoisonTouchCase> {};

TEST_P(PoisonTouch, EachLandedTouchRollsOnceForPoisonWithACloudOnHim) {
  const PoisonTouchCase& c = GetParam();
  Zudoz& z = field();
  PilFamily& e = stillNamed(c.member, z.x, z.y);
  // Shedding needs the cool-down to be over, and the 600 frames of this test cannot use up a
  // million. Without this a shed flame could burn him and be counted as a burn by touch.
  e.getHit = 1e6;  // a burning one sheds no flames onto him
  constexpr int kTouches = 300;
  int poisoned = 0, burnt = 0, both = 0;
  for (int n = 0; n < kTouches; ++n) {
    // Each pass starts him vulnerable, with plenty of hearts and with no poison or fire, so
    // whatever he has after the step comes from this one touch. Clearing the clouds lets the count
    // below be exactly one or none.
    z.hitTimer = 0;
    z.curHearts = 1000;
    z.poisonHits = z.poisonPower = z.poisonCounter = 0;
    z.fireHits = z.firePower = z.fireCounter = 0;
    rt::each<PoisonCloud_small>([](PoisonCloud_small& cloud) { cloud.destroy(); });
    rt::each<Flame_small>([](Flame_small& f) { f.destroy(); });
    step();
    ASSERT_GT(z.hitTimer, 0) << "every touch lands";
    const bool p = z.poisonHits > 0, f = z.fireHits > 0;
    poisoned += p ? 1 : 0;
    burnt += f ? 1 : 0;
    both += p && f ? 1 : 0;
    ASSERT_EQ(rt::count<PoisonCloud_small>(), p ? 1 : 0) << "a cloud on him with each poisoning";
    if (p) {
      EXPECT_DOUBLE_EQ(z.poisonPower, e.poisonPower) << "in full onto none";
      EXPECT_DOUBLE_EQ(z.poisonCounter, 20 - 0.24) << "started, and run a frame of his";
      const PoisonCloud_small* cloud = rt::first<PoisonCloud_small>();
      EXPECT_EQ(cloud->x, z.x);
      EXPECT_EQ(cloud->y, z.y);
    }
    // Invulnerable, he is touched for nothing.
    step();
  }
  EXPECT_NEAR(poisoned, kTouches * c.poisonShare, 30);
  EXPECT_NEAR(burnt, kTouches * c.burnShare, 30);
  // Two independent rolls give the BurnPil about 300 x 1/3 x 1/2 = 50 touches that do both. If
  // every poisoning also burnt, it would be about 100, well outside the tolerance of 20.
  EXPECT_NEAR(both, kTouches * c.poisonShare * c.burnShare, 20) << "the two rolls apart";
}

INSTANTIATE_TEST_SUITE_P(Pils, PoisonTouch,
                         ::testing::Values(PoisonTouchCase{"ToxicPil", 1.0 / 3, 0},
                                           PoisonTouchCase{"E_Pil", 1.0 / 3, 0},
                                           PoisonTouchCase{"DeathPil", 1.0 / 3, 0},
                                           PoisonTouchCase{"FirePil", 1.0 / 3, 0},
                                           PoisonTouchCase{"BurnPil", 1.0 / 3, 0.5}, PoisonTouchCase{"Pil_Brown", 0, 0},
                                           PoisonTouchCase{"Pil_Yellow", 0, 0}),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(Pils, AnE_PilOfTheFirstJourneyTakesOneHeartFromAPlainNewcomer) {
  Zudoz& z = field();
  z.curHearts = 10;
  PilFamily& e = stillNamed("E_Pil", z.x, z.y);
  step();
  EXPECT_EQ(z.curHearts, 9) << "a difference of 0 is under the tenth";
  EXPECT_EQ(z.hitTimer, 48) << "50, less his frame's 1.25, cut to its whole part";
  EXPECT_EQ(rt::count<Blood_small>(), 1);
  EXPECT_EQ(e.rebound, 1);
  // The hearts are filled up so that a second loss would show, while hitTimer is left running from
  // the first touch.
  z.curHearts = 10;
  step();
  EXPECT_EQ(z.curHearts, 10) << "not while he is invulnerable";
  EXPECT_EQ(e.rebound, 1) << "pushed back all the same";
}

// --- The sword ---

struct SwordCase {
  const char* name;
  const char* member;
  std::string stats;  // his attack power
  double lost;        // health a landed stroke takes
  // Counted from the landing stroke: with 5, strokes land on frames 0 and 5 of the swing; with 3,
  // on frames 0 and 3. With 10 the swing ends before a second one can land.
  int coolDown;       // frames until the next lands
  friend void PrintTo(const SwordCase& c, std::ostream* os) { *os << c.name; }
};

class PilSword : public Pils, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(PilSword, StrikesWithHisFullPowerAndRestsByTheRow) {
  const SwordCase& c = GetParam();
  Zudoz& z = field(1, c.stats);
  master().sound = 1;
  PilFamily& e = stillNamed(c.member, z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  // Far more than its own maximum, so no stroke kills it and the swing can be followed to its end.
  e.curHealth = 100;
  const double stamina = z.curStamina;
  Sword& sword = make<Sword>(z.x, z.y);
  sword.curAttackPower = 0;  // the swing's own power counts for nothing
  std::vector<int> landed;
  for (int frame = 0; frame < 6 && rt::count<Sword>() > 0; ++frame) {
    const double before = e.curHealth;
    step();
    // Contact alone is no proof of a hit, since splashes also come during the cool-down. Only a
    // drop in health marks a stroke that landed.
    if (e.curHealth < before) {
      landed.push_back(frame);
      EXPECT_NEAR(before - e.curHealth, c.lost, 1e-9);
    }
  }
  ASSERT_FALSE(landed.empty());
  EXPECT_EQ(landed[0], 0);
  if (landed.size() > 1) {
    EXPECT_EQ(landed[1], c.coolDown);
  } else {
    // The swing covers frames 0 to 5, so a row that allows a second stroke in it would have shown
    // one. A single landing is right only for a cool-down of 6 or more.
    EXPECT_GE(c.coolDown, 6) << "one stroke in a swing";
  }
  EXPECT_EQ(rt::count<Slime_small>(), 6) << "a splash on every frame of contact";
  EXPECT_EQ(e.curStamina, e.maxStamina - static_cast<double>(landed.size())) << "its own stamina pays";
  EXPECT_EQ(z.curStamina, stamina) << "not his";
}

INSTANTIATE_TEST_SUITE_P(
    Pils, PilSword,
    ::testing::Values(SwordCase{"ToxicPil", "ToxicPil", "maxAttackPower=5\n", 5 - 3.8, 5},
                      SwordCase{"ToxicPilAtTheMinimum", "ToxicPil", "maxAttackPower=4.05\n", 0.25, 3},
                      SwordCase{"FirePil", "FirePil", "maxAttackPower=4\n", 1.5, 3},
                      SwordCase{"FirePilAtTheMinimum", "FirePil", "maxAttackPower=2.75\n", 0.25, 10},
                      SwordCase{"BurnPil", "BurnPil", "maxAttackPower=4\n", 1.5, 10},
                      SwordCase{"E_PilBelowItsDefence", "E_Pil", "maxAttackPower=0.3\n", 0.25, 3},
                      SwordCase{"DeathPil", "DeathPil", "maxAttackPower=5\n", 5 - 3.8, 5}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Flames ---

struct FlameCase {
  const char* name;
  const char* member;
  double getHit;
  double lost;
  bool putOut;
  // Counts only in rows where the flame is not put out, as the test reads its speed in no other
  // case.
  bool pushedOff;
  friend void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }
};

class PilFlames : public Pils, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(PilFlames, HurtTheOthersAndPassTheBurningOnes) {
  const FlameCase& c = GetParam();
  Zudoz& z = field();
  PilFamily& e = stillNamed(c.member, z.x + 200, z.y);
  e.getHit = c.getHit;
  e.isBurning = 0;  // no shed flames of its own in the way; burning or not, its row decides
  const double health = e.curHealth;
  Flame_small& flame = make<Flame_small>(e.x + 4, e.y - 6);
  flame.zudozMade = 1;
  flame.fireball = 1;  // stays where it was made for the frame
  flame.speed = 0;
  // The handle is taken before the step because the flame may be gone after it. Looking it up then
  // gives null for a destroyed flame, without touching the old reference.
  const rt::Handle handle = flame.handle();
  step();
  EXPECT_NEAR(health - e.curHealth, c.lost, 1e-9);
  EXPECT_EQ(rt::get<Flame_small>(handle) == nullptr, c.putOut);
  if (!c.putOut) {
    EXPECT_EQ(flame.speed > 1, c.pushedOff) << "off at 5, or as it was";
  }
}

// With a new slot's fire addiction and cleverness of 1: 0.4 + 1 / 2.5 + 1 / 14.3.
constexpr double kPlainFlame = 0.4 + 0.4 + 1 / 14.3;
INSTANTIATE_TEST_SUITE_P(Pils, PilFlames,
                         ::testing::Values(FlameCase{"ToxicPil", "ToxicPil", 0, kPlainFlame, true, false},
                                           FlameCase{"Pil_Brown", "Pil_Brown", 0, kPlainFlame, true, false},
                                           FlameCase{"InCoolDown", "E_Pil", 2, 0, true, false},
                                           FlameCase{"FirePilPushesItOff", "FirePil", 0, 0, false, true},
                                           FlameCase{"BurnPilLetsItBe", "BurnPil", 0, 0, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Pils, AFireShotIsPutOutHarmlesslyOnABurningPil) {
  Zudoz& z = field();
  for (const char* member : {"FirePil", "BurnPil"}) {
    PilFamily& e = stillNamed(member, z.x + 200, z.y);
    e.rebound = 0;
    const double health = e.curHealth;
    // A power of 5 is twice the defence of 2.5 that both have, so the unchanged health cannot come
    // from defence. The rebound was cleared above, because the BurnPil is made with one and it
    // would look like a knock from the shot.
    make<Fireball_Shot>(e.x, e.y - 6).myPower = 5;
    step();
    EXPECT_EQ(e.curHealth, health) << member;
    EXPECT_EQ(e.rebound, 0) << member;
    EXPECT_EQ(rt::count<Fireball_Shot>(), 0) << member;
    e.destroy();
  }
}

// --- The burning ones ---

TEST_F(Pils, ABurningPilShedsAFlameInAboutOneFrameOfThreeOutOfItsCoolDownFarOrNear) {
  Zudoz& z = field();
  PilFamily& e = stillNamed("FirePil", z.x + 700, z.y);
  int shed = 0;
  for (int frame = 0; frame < 300; ++frame) {
    step();
    const int n = newFlames();
    // At most one flame a frame, so the total below is also the number of frames that shed. At one
    // in three, 300 frames give about 100, and the bounds of 70 and 130 leave more than three
    // standard deviations on either side.
    ASSERT_LE(n, 1);
    shed += n;
    rt::each<Flame_small>([&](Flame_small& f) {
      if (f.counter != 15) return;
      EXPECT_LE(std::abs(f.x - e.x), 15 + 2);
      EXPECT_EQ(f.active, 0) << "it burns him";
    });
  }
  EXPECT_EQ(e.appear, 0) << "far from him and invisible";
  EXPECT_GT(shed, 70);
  EXPECT_LT(shed, 130);
  // The cool-down loses one a frame, so 5 lasts through the four frames checked here.
  e.getHit = 5;
  for (int frame = 0; frame < 4; ++frame) {
    step();
    EXPECT_EQ(newFlames(), 0);
  }
  // The others never shed.
  PilFamily& toxic = stillNamed("ToxicPil", z.x - 400, z.y);
  // With the FirePil gone, a new flame could come only from the ToxicPil.
  e.destroy();
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_EQ(newFlames(), 0);
  }
  EXPECT_EQ(toxic.isBurning, 0);
}

TEST_F(Pils, ABurnPilJumpsBackInItsFirstFrameIfTheSpotIsFree) {
  Zudoz& z = field();
  PilFamily& free = makeNamed("BurnPil", z.x - 400, z.y);
  // The jump goes against the facing, which is 0 at the making, so a turn in this frame would send
  // it elsewhere. The long timer rules that out for both Pils.
  free.myDirectionTurnTimer = 1000;
  PilFamily& blocked = makeNamed("BurnPil", z.x - 400, z.y + 150);
  blocked.myDirectionTurnTimer = 1000;
  wallAt(blocked.x - 44, blocked.y - 20);  // 28 px to the left its box would reach into the wall
  step();
  EXPECT_EQ(free.x, z.x - 400 - 28) << "4 x 2 + 20 to the left, unseen";
  EXPECT_EQ(free.rebound, 0);
  EXPECT_EQ(blocked.x, z.x - 400);
  EXPECT_EQ(blocked.rebound, 0) << "dropped, not kept";
  // The others start at rest.
  PilFamily& toxic = makeNamed("ToxicPil", z.x - 400, z.y + 300);
  toxic.myDirectionTurnTimer = 1000;
  step();
  EXPECT_EQ(toxic.x, z.x - 400);
}

// --- Drops ---

struct DropCase {
  const char* member;
  // The least is what every death gives and the most adds the one that comes by chance: none or
  // one for most rows, one or two for the BurnPil.
  int heartsLeast, heartsMost;  // Heart_5s of one death
  bool pills;
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.member; }
};

class PilDrops : public Pils, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PilDrops, SplatsBloodAndTheRowsItemsOnlyWhenKilled) {
  const DropCase& c = GetParam();
  field();
  constexpr double kX = 700, kY = 100;
  int hearts = 0, pills = 0;
  constexpr int kDeaths = 80;
  for (int n = 0; n < kDeaths; ++n) {
    PilFamily& e = stillNamed(c.member, kX, kY);
    e.curHealth = 0;
    e.isBurning = 0;  // no flames of its own about
    rt::each<SlimeSplash>([](SlimeSplash& splash) { splash.destroy(); });
    rt::each<Blood_small>([](Blood_small& b) { b.destroy(); });
    // Counted just before the frame of the death, so that the differences afterwards are this
    // death's drops alone. The splashes are cleared instead, which allows exact counts of them.
    const int h5 = rt::count<Heart_5>(), p = rt::count<Pills>();
    step();
    ASSERT_EQ(rt::count<Slime_small>(), 2);
    ASSERT_EQ(rt::count<Blood_small>(), 1);
    const int got = rt::count<Heart_5>() - h5;
    ASSERT_GE(got, c.heartsLeast);
    ASSERT_LE(got, c.heartsMost);
    hearts += got;
    pills += rt::count<Pills>() - p;
    rt::each<Pills>([&](Pills& pill) { pill.destroy(); });
    rt::each<HeartPickup>([&](HeartPickup& h) { h.destroy(); });
  }
  // Strictly more than the sure ones: over 80 deaths the ToxicPil must leave at least 1 heart and
  // the BurnPil at least 81, so the chance heart has to come at least once.
  EXPECT_GT(hearts, kDeaths * c.heartsLeast) << "the chance one comes now and then";
  if (c.pills) {
    // One death in four leaves pills, about 20 of 80, and anything from 8 to 32 passes.
    EXPECT_NEAR(pills, kDeaths / 4, 12);
  } else {
    EXPECT_EQ(pills, 0);
  }
  // Removed alive, it leaves nothing and makes no sound.
  PilFamily& alive = stillNamed(c.member, kX, kY);
  // The splashes of the last death are still there, so the count is compared with itself and not
  // with 0.
  const int slime = rt::count<Slime_small>();
  alive.destroy();
  EXPECT_EQ(rt::count<Slime_small>(), slime);
}

INSTANTIATE_TEST_SUITE_P(Pils, PilDrops,
                         ::testing::Values(DropCase{"ToxicPil", 0, 1, true}, DropCase{"E_Pil", 0, 1, true},
                                           DropCase{"DeathPil", 0, 1, true}, DropCase{"Pil_Brown", 0, 1, true},
                                           DropCase{"Pil_Yellow", 0, 1, true}, DropCase{"FirePil", 0, 1, false},
                                           DropCase{"BurnPil", 1, 2, false}),
                         [](const auto& p) { return std::string(p.param.member); });

// --- The pop of its death ---

struct PopCase {
  const char* name;
  // The limit is exclusive: 89.5 is heard and 90 is not. The Pil is held still, so the distance of
  // the row is still true in the frame it dies.
  double distance;  // from him
  double sound;
  bool killed;
  bool heard;
  friend void PrintTo(const PopCase& c, std::ostream* os) { *os << c.name; }
};

class DeathPop : public Pils, public ::testing::WithParamInterface<PopCase> {};

TEST_P(DeathPop, IsHeardOnlyWhenKilledNearHimWithTheSoundOn) {
  const PopCase& c = GetParam();
  Zudoz& z = field();
  master().sound = c.sound;
  PilFamily& e = stillNamed("E_Pil", z.x + c.distance, z.y);
  e.canHurtOnTouch = 0;
  // Health at 0 makes it die in its next frame, while destroy removes it at once with its health
  // left. Both ways it is gone afterwards, and only the first may be heard.
  if (c.killed) {
    e.curHealth = 0;
    step();
  } else {
    e.destroy();
  }
  EXPECT_EQ(rt::count<E_Pil>(), 0);
  EXPECT_EQ(audio_.isPlaying(rt::Sounds::get("snd_PilDeath")), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Pils, DeathPop,
                         ::testing::Values(PopCase{"Near", 60, 1, true, true},
                                           PopCase{"JustWithin", 89.5, 1, true, true},
                                           PopCase{"AtNinety", 90, 1, true, false},
                                           PopCase{"SoundOff", 60, 0, true, false},
                                           PopCase{"RemovedAlive", 60, 1, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Fade ---

TEST_F(Pils, ANewPilIsInvisibleAndWhollyShownAfterTwentyFramesNearHim) {
  Zudoz& z = field();
  PilFamily& e = stillNamed("ToxicPil", z.x + 200, z.y);
  EXPECT_EQ(e.appear, 0);
  // Its sight radius is 0, so being 200 px away is enough to bring it out without seeing him.
  // After 19 frames it is not yet full, and the 20th must reach exactly 1.
  steps(19);
  EXPECT_LT(e.opacity, 1);
  step();
  EXPECT_EQ(e.opacity, 1);
}

}  // namespace
