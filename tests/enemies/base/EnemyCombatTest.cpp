// How enemies and Zudoz hurt each other, on the Slis: the touch with its minimum rule and the cold members'
// water value, the invulnerability it starts, the status loads onto his channels, the sword's swing against
// the cool-down, the player's flames and the others, and the shots with their 0.1 floor and the ice crystal.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "enemies/sli/Slis.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/effects/StillEffects.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "player/shots/Shots.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using testing_support::EnemyFixture;

// Stages fights between an enemy and the player through real frames and checks what each hit
// leaves behind: health or hearts, cool-downs, rebounds, damage numbers and effects. A test calls
// field() first, as that enters the room and sets the playthrough, then makes the enemy with
// makeNamed(), overrides its fields, places the sword, shot or flame on it, and reads the result
// after step(). Enemies that must not touch him are made 200 px to his right or have
// canHurtOnTouch cleared. The parameterized suites derive from this fixture; MinimumRule needs no
// room and calls the rule directly.
class EnemyCombat : public EnemyFixture {
 protected:
  EnemyParent& makeNamed(const std::string& member, double x, double y) {
    // The cast is unchecked, so the name must be a registered type that derives from EnemyParent.
    // Unlike still(), this leaves sightRadius alone.
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(member), x, y));
    e.canMove = 0;
    e.canDash = 0;
    return e;
  }
  // The one damage number of the frame for the player, or none.
  const Damage* playerNumber() const {
    const Damage* found = nullptr;
    // myAim 5 marks a number that belongs to the player. If several exist the last one visited is
    // returned, and without one the result is null, so callers test the pointer before reading it.
    rt::each<Damage>([&](Damage& d) {
      if (rt::realEq(d.myAim, 5)) found = &d;
    });
    return found;
  }
};

// --- The touch ---

struct TouchCase {
  const char* name;
  const char* member;
  // Goes to field() as "key=value" lines, each ended by a newline. An empty string keeps the new
  // slot's values, under which a Sli of power 3 takes 2.
  std::string stats;  // the slot's lines for his protection and earth
  double hearts;      // taken
  // Small blood goes with an ordinary touch, also one raised to 1 by the minimum rule. Medium
  // blood goes with a touch whose water and earth sum fell below zero.
  int smallBlood, mediumBlood;
  // An empty optional keeps the member's own power, which differs from 0.0: BlueSli_waterZero must
  // set the water to 0 outright.
  std::optional<double> curPower{}, waterPower{};  // in place of the member's
  // GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

class Touch : public EnemyCombat, public ::testing::WithParamInterface<TouchCase> {};

// The rule is tested on power less protection, before water and earth count. BlueSli with
// protection 9 shows it: 8.5 - 9 is below 0.1, so 1 is taken, although adding the water of 4 x
// 2.21 = 8.84 and taking off 1 for earth would give 7.34. With earth 30 the test value 7.5 passes,
// but 8.5 + 8.84 - 1 - 30 is negative and again costs 1, this time with medium blood.
TEST_P(Touch, TakesByTheMinimumRuleAndStartsHisInvulnerability) {
  const TouchCase& c = GetParam();
  Zudoz& z = field(1, c.stats);
  // Well above the largest touch here, 15.34, so he survives and the difference from 100 is the
  // full amount taken.
  z.curHearts = 100;
  // Made on his very position, so they touch in the first frame.
  EnemyParent& e = makeNamed(c.member, z.x, z.y);
  if (c.curPower) e.curPower = *c.curPower;
  if (c.waterPower) e.waterPower = *c.waterPower;
  step();
  EXPECT_NEAR(100 - z.curHearts, c.hearts, 1e-9);
  EXPECT_EQ(rt::count<Blood_small>(), c.smallBlood);
  EXPECT_EQ(rt::count<Blood_medium>(), c.mediumBlood);
  const Damage* number = playerNumber();
  if (c.hearts > 0) {
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->playerDamage, c.hearts, 1e-9);
    EXPECT_GT(z.hitTimer, 40) << "invulnerable for the next frames";
  } else {
    EXPECT_EQ(number, nullptr);
    EXPECT_EQ(z.hitTimer, 0) << "a touch of exactly 0 leaves him open";
  }
  EXPECT_EQ(e.rebound, 1) << "pushed back whether it hurt or not";
  EXPECT_EQ(z.reboundy, 3) << "his knock-back marked as an enemy's";

  // Still touching while he is invulnerable: nothing more taken, and the push back asked again.
  const double hearts = z.curHearts;
  // Cleared by hand, so the 1 expected below can only come from the second touch.
  e.rebound = 0;
  step();
  if (c.hearts > 0) {
    EXPECT_EQ(z.curHearts, hearts);
  }
  EXPECT_EQ(e.rebound, 1);
}

// A Sli of playthrough 1 has power 3, a BlueSli 8.5 with water 4; his protection makes d.
INSTANTIATE_TEST_SUITE_P(EnemyCombat, Touch,
                         ::testing::Values(TouchCase{"Sli_d2", "Sli", "", 2, 1, 0},
                                           TouchCase{"Sli_d011", "Sli", "myProtection=0\n", 0.11, 1, 0, 0.11},
                                           TouchCase{"Sli_d01", "Sli", "myProtection=0\n", 1, 1, 0, 0.1},
                                           TouchCase{"Sli_d0", "Sli", "myProtection=3\n", 1, 1, 0},
                                           TouchCase{"Sli_dMinus2", "Sli", "myProtection=5\n", 1, 1, 0},
                                           TouchCase{"BlueSli_water", "BlueSli", "", 8.5 + 4 * 2.21 - 1 - 1, 1, 0},
                                           TouchCase{"BlueSli_plainBelowTenth", "BlueSli", "myProtection=9\n", 1, 1, 0},
                                           TouchCase{"BlueSli_waterBelowZero", "BlueSli", "myEarthAdd=30\n", 1, 0, 1},
                                           // Without its water: 8.5 - 7.5 - 1 is exactly 0 and takes nothing.
                                           TouchCase{
                                               "BlueSli_waterZero", "BlueSli", "myEarthAdd=7.5\n", 0, 0, 0, {}, 0.0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The four minimum rules of a touch over the value d it is tested on; what passes takes 7 here.
struct MinimumCase {
  // The third argument of touchValue is the amount before the rule, the second the value the rule
  // looks at. Keeping them apart shows which one is returned: OneFloor with d 0.5 is handed 7 and
  // must still give 1, while d 1.5 lets the 7 through.
  enemies::TouchMinimum rule;
  double d, taken;
  friend void PrintTo(const MinimumCase& c, std::ostream* os) {
    *os << "rule " << static_cast<int>(c.rule) << ", d " << c.d << " takes " << c.taken;
  }
};

class MinimumRule : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(MinimumRule, ReplacesASmallValue) {
  const MinimumCase& c = GetParam();
  // At or below 0.1 the amount handed in is d itself, so under the None rule -2 must come back as
  // -2, and a rule with a floor must replace it.
  EXPECT_EQ(EnemyParent::touchValue(c.rule, c.d, c.d > 0.1 ? 7 : c.d), c.taken);
}

using enemies::TouchMinimum;
INSTANTIATE_TEST_SUITE_P(
    EnemyCombat, MinimumRule,
    ::testing::Values(MinimumCase{TouchMinimum::OneBelowTenth, 0.11, 7},
                      MinimumCase{TouchMinimum::OneBelowTenth, 0.1, 1}, MinimumCase{TouchMinimum::OneBelowTenth, -2, 1},
                      MinimumCase{TouchMinimum::TenthFloor, 0.11, 7}, MinimumCase{TouchMinimum::TenthFloor, 0.1, 0.1},
                      MinimumCase{TouchMinimum::TenthFloor, -2, 0.1}, MinimumCase{TouchMinimum::OneFloor, 1, 1},
                      MinimumCase{TouchMinimum::OneFloor, 0.5, 1}, MinimumCase{TouchMinimum::OneFloor, 1.5, 7},
                      MinimumCase{TouchMinimum::None, 0, 0}, MinimumCase{TouchMinimum::None, -2, -2},
                      MinimumCase{TouchMinimum::None, 0.05, 0.05}));

// --- The paw ---

TEST_F(EnemyCombat, ThePawAsksAWalkingEnemyToJumpBackAndAStandingOneNothing) {
  // The paw asks for a rebound only where canMove is set, unlike a touch, which sets it on a
  // standing enemy too. Each pass calls field() again, so nothing carries over from the first.
  for (const double canMove : {1.0, 0.0}) {
    Zudoz& z = field();
    EnemyParent& e = makeNamed("Sli", z.x + 200, z.y);
    e.canMove = canMove;
    make<Action>(e.x, e.y - 6);
    step();
    EXPECT_EQ(e.rebound, canMove) << "canMove " << canMove;
  }
}

// --- A burning enemy ---

TEST_F(EnemyCombat, ABurningEnemyShrugsOffFireShotsAndFlamesButNotIce) {
  Zudoz& z = field();
  EnemyParent& e = makeNamed("Sli", z.x + 200, z.y);
  e.isBurning = 1;
  // With canMove at 1, the zero rebound expected below cannot be put down to the enemy standing
  // still, as it could be for the paw.
  e.canMove = 1;
  e.moveTimer = e.moveTimerMax;
  e.curHealth = 100;
  make<Fireball_Shot>(e.x - 4, e.y - 6).myPower = 5;
  Flame_small& flame = make<Flame_small>(e.x, e.y - 6);
  flame.zudozMade = 1;
  // The handle outlives the flame: rt::get gives null once the object is gone, where the reference
  // would dangle.
  const rt::Handle flameHandle = flame.handle();
  step();
  EXPECT_EQ(e.curHealth, 100);
  EXPECT_EQ(e.rebound, 0) << "not even pushed";
  EXPECT_EQ(rt::count<Fireball_Shot>(), 0) << "the shot is spent all the same";
  EXPECT_NE(rt::get<Flame_small>(flameHandle), nullptr) << "the flame goes on burning";
  e.canMove = 0;
  make<IceArrow_Shot>(e.x - 4, e.y - 6).myPower = 5;
  step();
  // Ice is strengthened by the enemy's own firePower. The value is read after the hit rather than
  // written as a number, so the check follows whatever the member holds.
  EXPECT_EQ(e.curHealth, 100 - 5 - e.firePower);
}

// --- Status loads ---

struct LoadCase {
  const char* name;
  // Takes the player, the power to load and the number of hits, in that order.
  void (*load)(Zudoz&, double, double);
  // The member pointers let one test body serve the fire and the poison channel. The three must
  // belong to the channel that load fills.
  double Zudoz::*power;
  double Zudoz::*hits;
  double Zudoz::*counter;
  // Fire adds 1.5 times the payload onto a loaded channel: 5 + 7.5 = 12.5. Poison adds the payload
  // over 2.5: 1.5 + 0.6 = 2.1. The case with payload 1 gives 1.4, which fixes the boundary: a
  // power of exactly 1 already counts as loaded.
  double payload, secondPower;  // the power after a second load before any tick
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class StatusLoad : public EnemyCombat, public ::testing::WithParamInterface<LoadCase> {};

// Only the power is reduced or scaled on a second load; the hits add up in full, 5 + 5 = 10.
TEST_P(StatusLoad, AddsInFullOntoLittleAndAShareOntoMore) {
  const LoadCase& c = GetParam();
  Zudoz& z = field();
  c.load(z, c.payload, 5);
  EXPECT_EQ(z.*c.power, c.payload);
  EXPECT_EQ(z.*c.hits, 5);
  EXPECT_EQ(z.*c.counter, 20) << "an idle channel's counter starts";
  // Any value other than the starting 20 would do: a load that restarted the counter would show as
  // 20.
  z.*c.counter = 7;
  c.load(z, c.payload, 5);
  EXPECT_DOUBLE_EQ(z.*c.power, c.secondPower);
  EXPECT_EQ(z.*c.hits, 10);
  EXPECT_EQ(z.*c.counter, 7) << "a running counter is left alone";

  // After the episode has ticked out, a load counts as on a fresh channel again.
  z.curHearts = 1000;
  // The many hearts keep him alive through the ticks. The frame limit ends the loop if the hits
  // never run out, and the assertion after it then fails instead of the test hanging.
  for (int frame = 0; frame < 2000 && z.*c.hits > 0; ++frame) step();
  ASSERT_EQ(z.*c.hits, 0);
  // The power has to drop to 0 with the last hit, or the next load would be counted as one onto a
  // loaded channel.
  ASSERT_EQ(z.*c.power, 0);
  c.load(z, c.payload, 5);
  EXPECT_EQ(z.*c.power, c.payload);
  EXPECT_EQ(z.*c.hits, 5);
}

INSTANTIATE_TEST_SUITE_P(EnemyCombat, StatusLoad,
                         ::testing::Values(LoadCase{"Fire", &EnemyParent::loadFire, &Zudoz::firePower, &Zudoz::fireHits,
                                                    &Zudoz::fireCounter, 5, 5 + 5 * 1.5},
                                           LoadCase{"Poison", &EnemyParent::loadPoison, &Zudoz::poisonPower,
                                                    &Zudoz::poisonHits, &Zudoz::poisonCounter, 1.5, 1.5 + 1.5 / 2.5},
                                           LoadCase{"PoisonOntoExactlyOne", &EnemyParent::loadPoison,
                                                    &Zudoz::poisonPower, &Zudoz::poisonHits, &Zudoz::poisonCounter, 1,
                                                    1 + 1 / 2.5}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The sword ---

struct SwingCase {
  const char* name;
  const char* member;
  double playthrough;
  std::string stats;  // his attack power
  // Attack power less defence, with 0.25 as the least. At power 0.5 against a Sli's 0.5 nothing is
  // left, and a HardSli of playthrough 2 defends with 3.5 x 2 = 7 against 5, so both cases cost
  // 0.25.
  double lost;        // health one swing takes
  friend void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }
};

class Swing : public EnemyCombat, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(Swing, LandsOnceInItsSixFramesAndSplashesOnEvery) {
  const SwingCase& c = GetParam();
  Zudoz& z = field(c.playthrough, c.stats);
  master().sound = 1;
  // Where the swing reaches, to his right, out of his own reach.
  EnemyParent& e = makeNamed(c.member, z.x + 30, z.y + 10);
  // A touch would add a damage number of its own and spoil the count of exactly one below.
  e.canHurtOnTouch = 0;
  const double health = e.curHealth;
  rt::create<Sword>(z.x, z.y);
  step();
  EXPECT_TRUE(audio_.isPlaying(rt::Sounds::get("snd_HitSli"))) << "sound on";
  // One frame has already run, so the count starts at 1 and the loop adds the rest until the sword
  // is gone. The limit of 10 keeps a sword that stays from looping forever.
  int frames = 1;
  for (; rt::count<Sword>() > 0 && frames < 10; ++frames) step();
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(rt::count<Slime_small>(), 6) << "a splash on every frame of contact";
  EXPECT_EQ(rt::count<Damage>(), 1) << "the cool-down of 10 outlasts the swing";
  EXPECT_NEAR(health - e.curHealth, c.lost, 1e-9);
}

// The swing strikes first with his full power; the Sli's defence is 0.5 x p, the HardSli's 3.5 x p.
INSTANTIATE_TEST_SUITE_P(EnemyCombat, Swing,
                         ::testing::Values(SwingCase{"SliOfTheFirstJourney", "Sli", 1, "", 0.5},
                                           SwingCase{"SliAtTheMinimum", "Sli", 1, "maxAttackPower=0.5\n", 0.25},
                                           SwingCase{"HardSliOfTheSecondJourney", "HardSli", 2, "maxAttackPower=5\n",
                                                     0.25}),
                         [](const auto& p) { return std::string(p.param.name); });

// The damage number is checked along with the sound, since a swing that missed would be silent as
// well.
TEST_F(EnemyCombat, ASwingIsSilentWithTheSoundOff) {
  Zudoz& z = field();
  master().sound = 0;
  EnemyParent& e = makeNamed("Sli", z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  rt::create<Sword>(z.x, z.y);
  step();
  EXPECT_EQ(rt::count<Damage>(), 1) << "it landed";
  EXPECT_FALSE(audio_.isPlaying(rt::Sounds::get("snd_HitSli")));
}

// --- Flames ---

struct FlameCase {
  const char* name;
  const char* member;
  double zudozMade, getHit;
  double lost;  // health; negative: healed
  // A flame of the player's is used up even when the cool-down keeps it from hurting; one that is
  // not his stays and does nothing.
  bool putOut;
  friend void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }
};

class Flames : public EnemyCombat, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(Flames, HurtOnlyAsThePlayersAndOnlyOutOfCoolDown) {
  const FlameCase& c = GetParam();
  Zudoz& z = field();
  EnemyParent& e = makeNamed(c.member, z.x + 200, z.y);
  e.getHit = c.getHit;
  const double health = e.curHealth;
  Flame_small& flame = make<Flame_small>(e.x, e.y - 6);
  flame.zudozMade = c.zudozMade;
  const rt::Handle handle = flame.handle();
  step();
  EXPECT_NEAR(health - e.curHealth, c.lost, 1e-9);
  EXPECT_EQ(rt::get<Flame_small>(handle) == nullptr, c.putOut);
  // Healing counts as landing: the BlueSli's loss is negative, yet its cool-down starts like any
  // other.
  const bool landed = c.lost != 0;
  EXPECT_EQ(e.getHit, landed ? 3 : std::max(0.0, c.getHit - 1)) << "4, less one frame end";
  if (landed) {
    // The flame that hit is gone by now, so those visited here come from the burn. Active 1 marks
    // them as harmless.
    rt::each<Flame_small>([&](Flame_small& f) { EXPECT_EQ(f.active, 1) << "the burn's flames are harmless"; });
  }
}

// His fire addiction and cleverness of a new slot: 0.2 + 1 / 5 + 1 / 14.3.
constexpr double kFlame = 0.2 + 0.2 + 1 / 14.3;
// kFlame is about 0.47. The BlueSli's water of 4 is taken off it, which leaves about -3.53, so its
// health rises by that much.
INSTANTIATE_TEST_SUITE_P(EnemyCombat, Flames,
                         ::testing::Values(FlameCase{"PlayersOnSli", "Sli", 1, 0, kFlame, true},
                                           FlameCase{"PlayersDuringCoolDown", "Sli", 1, 2, 0, true},
                                           FlameCase{"AnothersPassesThrough", "Sli", 0, 0, 0, false},
                                           FlameCase{"PureSliLikeAnySli", "PureSli", 1, 0, kFlame, true},
                                           FlameCase{"BlueSliHealedByItsWater", "BlueSli", 1, 0, kFlame - 4, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Shots ---

struct ShotCase {
  const char* name;
  const char* member;
  double playthrough;
  bool ice;
  double power;
  // Ice gains the enemy's fire and loses its water; fire shots lose its fire. For the BlueSli 3 -
  // 4 is below zero and the floor of 0.1 applies. The RedSli of playthrough 2 turns ice of 3 into
  // 4, and brings a fire shot of 1.05 down to the floor.
  double taken;        // also what the number shows
  // 3 for a hit above the floor, 2 for one at it. A value of exactly 0.1 counts as at the floor,
  // and ice then also leaves the paler tint.
  double coolDown;     // getHit set by the hit
  std::uint32_t tint;  // worn after the hit
  friend void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }
};

class Shots : public EnemyCombat, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(Shots, TakeTheirWeightedDamageOrATenthAtTheLeast) {
  const ShotCase& c = GetParam();
  Zudoz& z = field(c.playthrough);
  EnemyParent& e = makeNamed(c.member, z.x + 200, z.y);
  e.curHealth = 100;  // lives through both shots
  e.canMove = 1;
  e.moveTimer = e.moveTimerMax;
  // What his stamina does in a frame of its own, to tell the hit's cost from it.
  z.curStamina = 50;
  step();
  // The frame without a hit gives the stamina change to expect in the next one as well. If he
  // regains 0.5, he goes from 50 to 50.5, and the hit must leave him at 50.5 + 0.5 - 1 = 50.
  const double regen = z.curStamina - 50, stamina = z.curStamina;
  // Read after the measuring frame, so that only the shot's own frame counts.
  const double health = e.curHealth;
  // The two shot types share only their base, so each branch is cast to Shot& to give the
  // conditional one type. Only the chosen shot is created.
  Shot& shot = c.ice ? static_cast<Shot&>(make<IceArrow_Shot>(e.x - 4, e.y - 6))
                     : static_cast<Shot&>(make<Fireball_Shot>(e.x - 4, e.y - 6));
  shot.myPower = c.power;
  step();
  EXPECT_NEAR(health - e.curHealth, c.taken, 1e-9);
  EXPECT_EQ(rt::count<Shot>(), 0) << "the shot is spent";
  // The end of the frame has already taken one off the cool-down.
  EXPECT_EQ(e.getHit, c.coolDown - 1);
  EXPECT_EQ(e.tint, rt::Color::rgb(c.tint));
  EXPECT_EQ(e.rebound, 1);
  EXPECT_NEAR(z.curStamina, stamina + regen - 1, 1e-9) << "a landed shot costs him 1";
  const Damage* number = rt::first<Damage>();
  ASSERT_NE(number, nullptr);
  EXPECT_NEAR(number->enemyDamage, c.taken, 1e-9);

  // During the cool-down the next shot is spent for nothing.
  const double after = e.curHealth;
  // The first hit asked for a rebound; with canMove off the enemy stays in the second shot's path.
  // At least 1 of the cool-down is left then, and a power of 100 would show plainly if it got
  // through.
  e.canMove = 0;
  make<IceArrow_Shot>(e.x - 4, e.y - 6).myPower = 100;
  step();
  EXPECT_EQ(e.curHealth, after);
  EXPECT_EQ(rt::count<Shot>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EnemyCombat, Shots,
                         ::testing::Values(ShotCase{"IceOnSli", "Sli", 1, true, 3, 3, 3, 0x0080FF},
                                           ShotCase{"IceAtTheFloor", "Sli", 1, true, 0.1, 0.1, 2, 0x80FFFF},
                                           ShotCase{"IceQuenchedByWater", "BlueSli", 1, true, 3, 0.1, 2, 0x80FFFF},
                                           ShotCase{"IceFedByFire", "RedSli", 2, true, 3, 4, 3, 0x0080FF},
                                           ShotCase{"FireOnSli", "Sli", 1, false, 3, 3, 3, 0xFF0000},
                                           ShotCase{"FireAtTheFloor", "Sli", 1, false, 0.05, 0.1, 2, 0xFF0000},
                                           ShotCase{"FireDampedByFire", "RedSli", 2, false, 1.05, 0.1, 2, 0xFF0000}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CrystalCase {
  const char* name;
  std::string cleverness;
  // A negative count of crystals stands for a random outcome: at least one, but fewer than the
  // hits.
  int hits, crystals;  // landed ice hits above the floor, crystals among them
  friend void PrintTo(const CrystalCase& c, std::ostream* os) { *os << c.name; }
};

class Crystal : public EnemyCombat, public ::testing::WithParamInterface<CrystalCase> {};

TEST_P(Crystal, IsCertainOnceTheDrawHasNoRoomLeft) {
  const CrystalCase& c = GetParam();
  Zudoz& z = field(1, c.cleverness);
  int crystals = 0;
  for (int n = 0; n < c.hits; ++n) {
    // Every hit gets a new enemy, because the cool-down of the last one would swallow the next
    // shot. Power 3 keeps the hit above the floor.
    EnemyParent& e = makeNamed("Sli", z.x + 200, z.y);
    e.curHealth = 1e9;
    make<IceArrow_Shot>(e.x - 4, e.y - 6).myPower = 3;
    step();
    crystals += rt::count<IceCrystal>();
    // Removed after counting, so that the next round counts only its own crystal. The enemy goes
    // too, and one more frame runs before another is made on the same spot.
    rt::each<IceCrystal>([](IceCrystal& i) { i.destroy(); });
    e.destroy();
    step();
  }
  if (c.crystals >= 0) {
    EXPECT_EQ(crystals, c.crystals);
  } else {
    EXPECT_GT(crystals, 0) << "some, not all";
    EXPECT_LT(crystals, c.hits);
  }
}

// From cleverness 19 on every hit must bring a crystal, and far below zero none may. The values of
// 1e300 fit no integer type, so the draw must not convert cleverness to one without limiting it
// first.
INSTANTIATE_TEST_SUITE_P(EnemyCombat, Crystal,
                         ::testing::Values(CrystalCase{"Cleverness19", "myCleverness=19\n", 20, 20},
                                           CrystalCase{"Cleverness19AndAHalf", "myCleverness=19.5\n", 20, 20},
                                           CrystalCase{"FarBeyond", "myCleverness=1e300\n", 20, 20},
                                           CrystalCase{"NewSlot", "", 60, -1},
                                           CrystalCase{"FarBelow", "myCleverness=-1e300\n", 20, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
