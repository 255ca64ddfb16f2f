// The Jel family's rows: each member's sheet by the playthrough of its making, its touch, its sword and its
// flames, its depth and its drops; the RedJel's burning, the jitter, the E_Jel's steering on the last frame's
// sight, its red look and its wobble facing down, its shield; the gate that a room's set-up can close.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/Jels.h"
#include "enemies/jel/ShieldForJels.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Reals.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::EnemyFixture;

// Makes Jels by type name in a test field, puts each into one chosen state by hand, steps the
// world a counted number of frames and compares fields, object counts or recorded draws with the
// rule expected. The parameterised suites derive from this fixture and run one body over a table
// of rows, one row a member or a case. Order matters: the playthrough is set before a Jel is made,
// since its sheet is scaled in the making, while health, cool-down and facing are set afterwards
// so that they override it. Rules that rest on chance are repeated many times and checked against
// wide bounds.
class Jels : public EnemyFixture {
 protected:
  // The name must be that of a registered Jel type: the look-up's result is dereferenced at once
  // and the cast down to JelFamily is unchecked.
  JelFamily& makeNamed(const std::string& member, double x, double y) {
    return static_cast<JelFamily&>(*world_->create(*rt::Types::find(member), x, y));
  }
  // One that keeps its place and its cool-down: no hops, no rebounds, blind.
  JelFamily& stillNamed(const std::string& member, double x, double y) {
    JelFamily& e = makeNamed(member, x, y);
    e.canMove = 0;
    e.sightRadius = 0;
    return e;
  }
  // The last frame's draw of a sprite, if it was drawn.
  std::optional<rt::SpriteDraw> drawnLast(const char* sprite) const {
    // Later matches overwrite earlier ones, so the newest draw wins. The recording keeps growing
    // until it is cleared, which is why tests clear it just before the step they ask about;
    // otherwise an older frame's draw could answer.
    std::optional<rt::SpriteDraw> found;
    for (const rt::SpriteDraw& d : recording_.draws<rt::SpriteDraw>())
      if (d.sprite == rt::sprite(sprite)) found = d;
    return found;
  }
  // A hit may play one of several sounds, so the tests ask whether any of the family's list is
  // playing instead of naming one.
  bool anyHitSoundPlays() const {
    for (const char* name : jel::kHitSounds)
      if (audio_.isPlaying(rt::Sounds::get(name))) return true;
    return false;
  }

  // Receives draws only in tests that point video_ at it, which they do before calling field().
  rt::RecordingVideo recording_;
};

// --- The sheet ---

struct SheetCase {
  const char* member;
  double health, maxPower, power, defense, stamina;    // per playthrough (defense: the E_Jel's p - 0.5)
  // The two hit counts serve only as flags for "has any". The RedJel's 2 is not the expected
  // number: 2 + p gives 3, 4 and 5 over the three playthroughs, and the BrownJel's 1 leads to 2, 3
  // and 4.
  double fire, fireHits, water, bolt, salt, saltHits;  // fireHits 2 + p, saltHits 1 + p: at p
  double speed, sight, turn, hop, summon, cold, burning;
  // Found by GoogleTest through the argument's type, so a failing case is reported by its member's
  // name instead of a dump of bytes.
  friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.member; }
};

constexpr SheetCase kSheets[] = {
    {"RedJel", 6, 5, 4, 1, 16, 1, 2, 0, 0, 0, 0, 1.9, 64, 45, 20, 1, 0, 1},
    {"E_Jel", 3, 2, 2, 1, 10, 0, 0, 0, 0, 0, 0, 1.8, 64, 50, 40, 1, 0, 0},
    {"BlueJel", 7.5, 7, 3, 0.5, 30, 0, 0, 1, 0, 0, 0, 5, 128, 10, 12, 0, 1, 0},
    {"YellowJel", 10, 7, 4, 0.5, 30, 0, 0, 0, 2, 0, 0, 6, 128, 12, 10, 0, 0, 0},
    {"BrownJel", 12, 5, 5, 3.5, 30, 0, 0, 0, 0, 2, 1, 4, 80, 24, 18, 0, 0, 0},
};

class JelSheet : public Jels, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(JelSheet, IsScaledByThePlaythroughOfItsMaking) {
  const SheetCase& c = GetParam();
  field();
  for (const double p : {1.0, 2.0, 3.0}) {
    // Must come before the Jel is made. Nothing is stepped in this test, so all values are those
    // the making left, and Jels of earlier passes standing on the same spot do not matter.
    master().myPlaythrough = p;
    JelFamily& e = makeNamed(c.member, 100, 100);
    SCOPED_TRACE(std::string(c.member) + " of playthrough " + std::to_string(p));
    const bool eJel = std::string(c.member) == "E_Jel";
    EXPECT_DOUBLE_EQ(e.maxHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.curHealth, c.health * p);
    EXPECT_DOUBLE_EQ(e.maxPower, c.maxPower * p);
    EXPECT_DOUBLE_EQ(e.curPower, c.power * p);
    // The E_Jel's defense grows by addition, not by multiplication: 0.5, 1.5 and 2.5, where the
    // RedJel's goes 1, 2, 3.
    EXPECT_DOUBLE_EQ(e.curDefense, eJel ? p - 0.5 : c.defense * p);
    EXPECT_EQ(e.curStamina, c.stamina);
    EXPECT_DOUBLE_EQ(e.firePower, c.fire * p);
    EXPECT_DOUBLE_EQ(e.fireHits, c.fireHits > 0 ? 2 + p : 0);
    EXPECT_DOUBLE_EQ(e.waterPower, c.water * p);
    EXPECT_DOUBLE_EQ(e.boltPower, c.bolt * p);
    EXPECT_DOUBLE_EQ(e.saltPower, c.salt * p);
    EXPECT_DOUBLE_EQ(e.saltHits, c.saltHits > 0 ? 1 + p : 0);
    EXPECT_EQ(e.isSalty, 0) << "no Jel loads salt";
    EXPECT_EQ(e.curSpeed, c.speed) << "speeds do not scale";
    EXPECT_EQ(e.sightRadius, c.sight);
    EXPECT_EQ(e.myDirectionTurnTimer, c.turn);
    EXPECT_EQ(e.moveTimerMax, c.hop);
    EXPECT_EQ(e.moveTimer, 0) << "its first frame hops";
    EXPECT_EQ(e.canSummon, c.summon);
    EXPECT_EQ(e.isCold, c.cold);
    EXPECT_EQ(e.isBurning, c.burning);
    EXPECT_EQ(e.listenRadius, 32);
    EXPECT_EQ(e.canMove, 1);
    EXPECT_EQ(e.canDash, 0);
    EXPECT_EQ(e.canHurtOnTouch, 1);
    EXPECT_EQ(e.myDirection, 0);
    EXPECT_EQ(e.appear, 0);
    EXPECT_EQ(e.color, std::string(c.member) == "RedJel" ? 0xFFFFFF : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Jels, JelSheet, ::testing::ValuesIn(kSheets),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(Jels, EveryJelLeavesADangerZoneWhereItWasMade) {
  field();
  for (const SheetCase& c : kSheets) {
    // The count is read before the Jel exists, so the first lands at y = 100, the second at 140
    // and so on. The check below runs after the making and takes one off the count to get the same
    // y.
    makeNamed(c.member, 700, 100 + 40 * rt::count<JelFamily>());
    EXPECT_TRUE(world::dangerNear(700, 100 + 40 * (rt::count<JelFamily>() - 1))) << c.member;
  }
  // One zone for each of the five, which also shows that the field brings none of its own.
  EXPECT_EQ(rt::count<DangerZone>(), 5);
}

// --- Movement ---

TEST_F(Jels, TwoMadeInOneFrameHopInTheirFirstFrameAndKeepInStep) {
  field();
  JelFamily& a = makeNamed("BlueJel", 100, 100);
  // Far below the first, so the two cannot touch and push each other out of step. Both face 0, so
  // a hop changes x alone.
  JelFamily& b = makeNamed("BlueJel", 100, 500);
  a.myDirectionTurnTimer = b.myDirectionTurnTimer = 1000;  // no turns
  step();
  EXPECT_EQ(a.x, 105) << "5 px on its first frame";
  EXPECT_EQ(b.x, 105);
  // Compared on each frame and not only at the end, because two timers out of phase could still
  // agree on the total distance after 40 frames.
  for (int frame = 2; frame <= 40; ++frame) {
    step();
    ASSERT_EQ(a.x, b.x) << "frame " << frame;
  }
  // 40 frames: the first, then 3 cycles of 11 frames moving on 4 of each, and 6 frames into the next.
  EXPECT_EQ(a.x, 100 + 5 * (1 + 3 * 4));
}

TEST_F(Jels, AChasingRedJelOrE_JelJittersAndTheOthersDoNot) {
  for (const char* member : {"RedJel", "E_Jel", "BlueJel", "YellowJel", "BrownJel"}) {
    Zudoz& z = field();
    JelFamily& e = makeNamed(member, z.x + 40, z.y - 40);
    e.seeingZudoz = 1;   // the E_Jel steers on what the last frame saw
    e.moveTimer = 1000;  // and never hops
    // With the timer at 1000 in a range of 2000, ten frames bring it near neither end, so any
    // change of place comes from something other than a hop.
    e.moveTimerMax = 2000;
    int offTheGrid = 0;
    for (int frame = 0; frame < 10; ++frame) {
      step();
      // The Jel starts on whole pixels, so a fraction in either coordinate betrays a jitter: an x
      // of 440.3 leaves 0.3 and counts. One such frame in ten is enough for the check below.
      offTheGrid += std::fmod(e.x, 1) != 0 || std::fmod(e.y, 1) != 0 ? 1 : 0;
    }
    const bool jitters = std::string(member) == "RedJel" || std::string(member) == "E_Jel";
    EXPECT_EQ(offTheGrid > 0, jitters) << member;
    // Ten frames of at most 1 px add up to no more than 10, hence the bound of 11. A member
    // without the jitter must not have moved at all.
    EXPECT_LT(std::abs(e.x - (z.x + 40)), jitters ? 11 : 0.001) << member << ": at most a px a frame";
  }
}

TEST_F(Jels, AnE_JelSpeedsUpOnSightAndSteersFromTheNextFrameOnOnceMore) {
  Zudoz& z = field();
  // 30 px across and 40 px up make a distance of 50, inside the E_Jel's sight of 64.
  JelFamily& e = makeNamed("E_Jel", z.x + 30, z.y - 40);  // he is below it and within its sight
  e.moveTimer = 1000;
  e.moveTimerMax = 2000;
  e.myDirection = 0;
  step();
  EXPECT_EQ(e.seeingZudoz, 1);
  EXPECT_EQ(e.curSpeed, 1.8 + 2) << "the chase speed at once";
  // The frame that first sees him still acts on the flag left by the frame before, which was 0.
  // Sight therefore shows in the speed one frame earlier than in the facing.
  EXPECT_EQ(e.myDirection, 0) << "no steering yet";
  step();
  EXPECT_EQ(e.myDirection, 270) << "steering on the last frame's sight";

  // Out of sight: it steers once more in that frame, then no longer.
  e.x = z.x + 500;
  // Put back to 0 so that a 270 found after the step must have been written in that step and is
  // not left over from the last one.
  e.myDirection = 0;
  step();
  EXPECT_EQ(e.seeingZudoz, 0);
  // He is now 500 px to the left and only 40 px below, yet the facing is down and not left: here
  // the difference in height settles the turn, not the larger distance.
  EXPECT_EQ(e.myDirection, 270) << "once more, toward him below";
  e.myDirection = 0;
  step();
  EXPECT_EQ(e.myDirection, 0);

  // Another member steers in the frame it sees him.
  JelFamily& blue = makeNamed("BlueJel", z.x + 30, z.y - 60);
  blue.moveTimer = 1000;
  blue.moveTimerMax = 2000;
  step();
  // The contrast with the E_Jel: one step is enough, since this member looks first and steers on
  // what it has just seen. At 30 across and 60 up he is about 67 px away, within its 128.
  EXPECT_EQ(blue.myDirection, 270);
}

TEST_F(Jels, ARoomsSetUpHoldsOneForAFrame) {
  field();
  JelFamily& e = makeNamed("BlueJel", 100, 100);
  // The value works the other way round from what the name suggests: 1 holds the Jel back and 0
  // lets it act.
  e.meActive = 1;
  step();
  EXPECT_EQ(e.x, 100) << "no hop";
  EXPECT_EQ(e.appear, 0) << "no fade";
  EXPECT_EQ(e.meActive, 0) << "the frame end opens the gate again";
  step();
  // The full first hop of 5 px comes one frame late, so the held frame used up none of the hop
  // timer.
  EXPECT_EQ(e.x, 105);
}

// --- The touch ---

struct TouchCase {
  const char* name;
  const char* member;
  double playthrough;
  // Lines added to the save slot's stats, each ended by its own line break. An empty text leaves
  // his protection at the slot's starting value, which the expected hearts put at 1.
  std::string stats;  // his protection
  double hearts;      // taken
  int mediumBlood;
  friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

class JelTouch : public Jels, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(JelTouch, TakesByTheMembersMinimumRule) {
  const TouchCase& c = GetParam();
  Zudoz& z = field(c.playthrough, c.stats);
  // Plenty of hearts, so that the loss can be read off as a difference and no touch kills him.
  z.curHearts = 100;
  JelFamily& e = stillNamed(c.member, z.x, z.y);
  step();
  EXPECT_NEAR(100 - z.curHearts, c.hearts, 1e-9);
  EXPECT_EQ(rt::count<Blood_medium>(), c.mediumBlood);
  EXPECT_EQ(rt::count<Blood_small>(), 0) << "a Jel's touch makes the medium blood";
  // His hit timer runs only if hearts were taken, so a touch worth exactly 0 gives no blood and no
  // cool-down. The rebound below is expected even then.
  EXPECT_EQ(z.hitTimer > 0, c.hearts > 0);
  EXPECT_EQ(e.rebound, 1);
}

// Each row is power less protection, then the member's floor. RedJel: 4 - 3.95 = 0.05 is under a
// tenth and becomes 1, while 4 - 3.8 stays 0.2. E_Jel: 2 - 1.95 and 2 - 5 both become 0.1. BlueJel
// adds its water, 3 + 1 = 4: against 3.5 it takes 0.5, against 4 exactly nothing, against 4.25 the
// negative result becomes 1. On the second journey the E_Jel's power is 4, and 4 - 1 leaves 3.
INSTANTIATE_TEST_SUITE_P(Jels, JelTouch,
                         ::testing::Values(TouchCase{"RedJelAtTheTenth", "RedJel", 1, "myProtection=3.95\n", 1, 1},
                                           TouchCase{"RedJelAboveIt", "RedJel", 1, "myProtection=3.8\n", 0.2, 1},
                                           TouchCase{"E_JelAtTheTenth", "E_Jel", 1, "myProtection=1.95\n", 0.1, 1},
                                           TouchCase{"E_JelBelowZero", "E_Jel", 1, "myProtection=5\n", 0.1, 1},
                                           TouchCase{"E_JelOfTheSecondJourney", "E_Jel", 2, "", 3, 1},
                                           TouchCase{"BlueJelWithItsWater", "BlueJel", 1, "myProtection=3.5\n", 0.5, 1},
                                           TouchCase{"BlueJelAtExactlyZero", "BlueJel", 1, "myProtection=4\n", 0, 0},
                                           TouchCase{"BlueJelBelowZero", "BlueJel", 1, "myProtection=4.25\n", 1, 1},
                                           TouchCase{"YellowJelWithoutWater", "YellowJel", 1, "", 3, 1},
                                           TouchCase{"BrownJelAtExactlyZero", "BrownJel", 1, "myProtection=5\n", 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The RedJel's fire ---

TEST_F(Jels, ARedJelBurnsAndShedsOnlyWhileHeIsNearAndItIsOutOfCoolDown) {
  Zudoz& z = field();
  JelFamily& e = stillNamed("RedJel", z.x + 400, z.y);
  // The flames made this frame, at their defaults: they have not yet had a frame of their own.
  const auto shedNow = [&] {
    int n = 0;
    rt::each<Flame_small>([&](Flame_small& f) {
      // Since a flame's counter leaves 15 once it has had a frame of its own, each flame is
      // counted once, in the frame it was shed, however long it lives.
      if (f.counter != 15) return;
      ++n;
      EXPECT_LE(std::abs(f.x - e.x), 15 + 3) << "about it, with a frame's drift";
      EXPECT_EQ(f.zudozMade, 0);
      EXPECT_EQ(f.active, 0) << "it burns him";
    });
    return n;
  };
  // At one chance in three, 30 frames without a flame would come about by luck only some five
  // times in a million, so the silence really is due to the distance.
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_EQ(e.isBurning, 0) << "beyond its 250 px";
    EXPECT_EQ(shedNow(), 0);
  }
  // Near him: a flame in about one frame of three.
  e.x = z.x + 150;
  int shed = 0;
  for (int frame = 0; frame < 300; ++frame) {
    step();
    ASSERT_EQ(e.isBurning, 1);
    shed += shedNow();
  }
  // One in three of 300 frames is 100. The bounds lie 40 to either side, nearly five standard
  // deviations of about 8, so chance alone hardly ever fails the test.
  EXPECT_GT(shed, 60);
  EXPECT_LT(shed, 140);
  // In cool-down it goes out at the frame end and sheds nothing.
  e.getHit = 3;
  // The cool-down falls by one at each frame end, 3, 2, 1, 0. The third frame still begins with 1
  // left, so it too must show no fire; a fourth frame might burn again.
  for (int frame = 0; frame < 3; ++frame) {
    step();
    EXPECT_EQ(e.isBurning, 0);
    EXPECT_EQ(shedNow(), 0);
  }
}

TEST_F(Jels, ARedJelShedsInTheFrameItDies) {
  Zudoz& z = field();
  int shedAtDeath = 0;
  for (int n = 0; n < 60; ++n) {
    JelFamily& e = stillNamed("RedJel", z.x + 150, z.y);
    e.curHealth = 0;
    // Taken anew for each death and compared after a single step. Clearing the flames at the end
    // of the round keeps old ones from burning out during that step and spoiling the difference.
    const int flames = rt::count<Flame_small>();
    step();
    ASSERT_EQ(rt::count<RedJel>(), 0);
    shedAtDeath += rt::count<Flame_small>() - flames;
    rt::each<Flame_small>([](Flame_small& f) { f.destroy(); });
  }
  // 60 deaths at one in three give about 20. The bounds only tell "sometimes" from "never" and
  // from "every time".
  EXPECT_GT(shedAtDeath, 5) << "about one death in three";
  EXPECT_LT(shedAtDeath, 40);
}

TEST_F(Jels, ABurningRedJelsTouchSetsHimAlightHalfTheTime) {
  Zudoz& z = field();
  JelFamily& e = stillNamed("RedJel", z.x, z.y);
  // With ten burn ticks on him the flames it sheds onto him add none; its touch adds 2 + p.
  const auto touchedAlight = [&] {
    // All of his state that a touch reads or changes is put back before each step: without the
    // timer at 0 the touch would not land, and without fresh hearts 200 touches would wear him
    // down.
    z.hitTimer = 0;
    z.fireHits = 10;
    z.firePower = 0;
    z.fireCounter = 0;
    z.curHearts = 100;
    step();
    // A touch that sets him alight adds 2 + 1 = 3 to the 10, giving 13, or 12 if a tick is spent
    // in the same frame. Without it the count is at most 10, so 11 parts the two cases.
    return z.fireHits > 11;
  };
  int alight = 0;
  constexpr int kTouches = 200;
  for (int n = 0; n < kTouches; ++n)
    if (touchedAlight()) {
      ++alight;
      EXPECT_GE(z.firePower, 1) << "its fire power of 1 x p, onto none";
    }
  // 100 of 200 are expected with a standard deviation of about 7, so 30 to either side leaves room
  // for more than four of them.
  EXPECT_GT(alight, kTouches / 2 - 30);
  EXPECT_LT(alight, kTouches / 2 + 30);

  // Out of its cool-down only: not burning, it never does.
  e.getHit = 100;
  // The cool-down of 100 outlasts these 50 frames, so the Jel is never out of it while the loop
  // runs.
  for (int n = 0; n < 50; ++n) EXPECT_FALSE(touchedAlight());
  EXPECT_EQ(e.isBurning, 0);
}

TEST_F(Jels, AFlameTouchingARedJelIsPushedStraightAwayFromIt) {
  Zudoz& z = field();
  JelFamily& e = stillNamed("RedJel", z.x + 200, z.y);
  Flame_small& ball = make<Flame_small>(e.x + 6, e.y - 6);
  ball.fireball = 1;
  Flame_small& rising = make<Flame_small>(e.x - 6, e.y - 6);
  step();
  EXPECT_EQ(ball.speed, 5);
  // The angle is taken after the step, when the flame may already have moved. That is sound
  // because moving straight away from the Jel keeps it on the same line: 45 degrees for the ball
  // at +6, -6 and 135 for the other at -6, -6.
  EXPECT_NEAR(ball.direction, rt::pointDirection(e.x, e.y, ball.x, ball.y), 1e-9);
  EXPECT_EQ(rising.speed, 5);
  EXPECT_NEAR(rising.direction, rt::pointDirection(e.x, e.y, rising.x, rising.y), 1e-9);
  const double before = rt::pointDistance(e.x, e.y, ball.x, ball.y);
  steps(3);
  EXPECT_NEAR(ball.speed, 5, 0.5) << "a fireball keeps it (as the upward pull lets it) and flies off";
  // Three frames at 5 px could add 15. Only 6 is asked for, leaving room for the upward pull to
  // bend the path.
  EXPECT_GT(rt::pointDistance(e.x, e.y, ball.x, ball.y), before + 6);
}

// --- The sword ---

struct SwordCase {
  const char* name;
  const char* member;
  std::string stats;  // his attack power
  double lost;        // health the first stroke takes
  double coolDown;    // frames until the next can land
  friend void PrintTo(const SwordCase& c, std::ostream* os) { *os << c.name; }
};

class JelSword : public Jels, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(JelSword, LandsOutOfCoolDownWithAJelSound) {
  const SwordCase& c = GetParam();
  Zudoz& z = field(1, c.stats);
  master().sound = 1;
  JelFamily& e = stillNamed(c.member, z.x + 30, z.y + 10);
  e.canHurtOnTouch = 0;
  // Far above any member's own health, so both strokes of the swing can land and the loss is not
  // cut short by death.
  e.curHealth = 100;
  Sword& sword = make<Sword>(z.x, z.y);
  sword.curAttackPower = z.maxAttackPower;  // the first frame's, the full power
  step();
  EXPECT_NEAR(100 - e.curHealth, c.lost, 1e-9);
  EXPECT_TRUE(anyHitSoundPlays());
  EXPECT_EQ(e.curStamina, e.maxStamina - 1) << "its own stamina pays";
  int landed = 1;
  // Frame 0 was the step above. With a cool-down of 3 the next hit falls on frame 3, and the one
  // after would need frame 6, past the swing; with 5 it falls on frame 5. Both kinds therefore
  // land exactly twice.
  for (int frame = 1; frame < 6 && rt::count<Sword>() > 0; ++frame) {
    const double before = e.curHealth;
    step();
    if (e.curHealth < before) {
      ++landed;
      EXPECT_EQ(frame % static_cast<int>(c.coolDown), 0) << "once the cool-down is over";
    }
  }
  EXPECT_EQ(landed, 2) << "twice in a six-frame swing";
  // The splash does not wait for the cool-down: six frames of contact make six, though only two of
  // them cost health.
  EXPECT_EQ(rt::count<Slime_small>(), 6) << "a splash on every frame of contact";
}

INSTANTIATE_TEST_SUITE_P(Jels, JelSword,
                         ::testing::Values(SwordCase{"E_JelAtTheMinimum", "E_Jel", "maxAttackPower=0.6\n", 0.25, 3},
                                           SwordCase{"E_Jel", "E_Jel", "maxAttackPower=2\n", 1.5, 3},
                                           SwordCase{"BrownJelAtTheMinimum", "BrownJel", "maxAttackPower=3.7\n", 0.25,
                                                     5},
                                           SwordCase{"RedJel", "RedJel", "maxAttackPower=3\n", 2, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Flames ---

struct FlameCase {
  const char* name;
  const char* member;
  // A zudozMade of 1 marks a flame of his and 0 another's; getHit is the cool-down the Jel starts
  // the frame with.
  double zudozMade, getHit;
  double lost;
  bool putOut;
  bool sounds;
  friend void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }
};

class JelFlames : public Jels, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(JelFlames, HurtByTheMembersFormula) {
  const FlameCase& c = GetParam();
  Zudoz& z = field();
  master().sound = 1;
  JelFamily& e = stillNamed(c.member, z.x + 200, z.y);
  e.getHit = c.getHit;
  const double health = e.curHealth;
  Flame_small& flame = make<Flame_small>(e.x, e.y - 6);
  flame.zudozMade = c.zudozMade;
  flame.fireball = 1;  // stays where it was made for the frame
  flame.speed = 0;
  // The step may destroy the flame, after which the reference must not be used. The handle can
  // still be asked and gives null once the flame is gone.
  const rt::Handle handle = flame.handle();
  step();
  EXPECT_NEAR(health - e.curHealth, c.lost, 1e-9);
  EXPECT_EQ(rt::get<Flame_small>(handle) == nullptr, c.putOut);
  EXPECT_EQ(anyHitSoundPlays(), c.sounds);
  if (c.lost > 0) {
    const Damage* number = rt::first<Damage>();
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->enemyDamage, c.lost, 1e-9);
    EXPECT_EQ(e.getHit, 3) << "4, less one frame end";
  }
}

// With a new slot's fire addiction and cleverness of 1: 0.2 + 1 / 5 + 1 / 14.3, and 2.5 + 1 / 14.3 plus half the
// bolt power (the YellowJel's 2 of the first journey).
constexpr double kPlain = 0.2 + 0.2 + 1 / 14.3, kSalted = 2.5 + 1 / 14.3, kCharged = 1 + kSalted;
// The sums come to about 0.47, 2.57 and 3.57, all below the health of the members concerned, so
// none dies of its flame. Losing health, putting the flame out and sounding are separate outcomes:
// in cool-down his flame is used up without harm, and the YellowJel swallows another's without a
// loss or a sound, while the E_Jel lets it burn on.
INSTANTIATE_TEST_SUITE_P(Jels, JelFlames,
                         ::testing::Values(FlameCase{"E_Jel", "E_Jel", 1, 0, kPlain, true, false},
                                           FlameCase{"E_JelInCoolDown", "E_Jel", 1, 2, 0, true, false},
                                           FlameCase{"E_JelLetsAnothersPass", "E_Jel", 0, 0, 0, false, false},
                                           FlameCase{"YellowJel", "YellowJel", 1, 0, kCharged, true, true},
                                           FlameCase{"YellowJelInCoolDownStillSounds", "YellowJel", 1, 2, 0, true,
                                                     true},
                                           FlameCase{"YellowJelEatsAnothers", "YellowJel", 0, 0, 0, true, false},
                                           FlameCase{"BrownJel", "BrownJel", 1, 0, kSalted, true, false},
                                           FlameCase{"RedJelShrugsOff", "RedJel", 1, 0, 0, false, false},
                                           FlameCase{"BlueJelShrugsOff", "BlueJel", 1, 0, 0, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Depth, look and drops ---

struct DepthCase {
  const char* member;
  // Both are distances and positive. A smaller depth is nearer the viewer, so the first is taken
  // from his depth and the second added to it.
  double inFront, behind;  // against his depth; behind NaN: by height, 10000 - y
  friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.member; }
};

class JelDepth : public Jels, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(JelDepth, InFrontOrBehindHimByTheRow) {
  const DepthCase& c = GetParam();
  Zudoz& z = field();
  JelFamily& below = stillNamed(c.member, z.x + 100, z.y + 10);
  // Level with him counts as behind: only a Jel standing lower on the screen is drawn in front.
  JelFamily& level = stillNamed(c.member, z.x - 100, z.y);
  step();
  EXPECT_EQ(below.depth, z.depth - c.inFront);
  // NaN equals nothing, itself included, so the marker has to be asked for with isnan and not with
  // a comparison.
  if (std::isnan(c.behind)) {
    EXPECT_EQ(level.depth, 10000 - level.y);
    EXPECT_EQ(level.depthi, 10000 - level.y);
  } else {
    EXPECT_EQ(level.depth, z.depth + c.behind);
  }
}

INSTANTIATE_TEST_SUITE_P(Jels, JelDepth,
                         ::testing::Values(DepthCase{"RedJel", 1, 4}, DepthCase{"E_Jel", 1, 4},
                                           DepthCase{"BlueJel", 1, 1}, DepthCase{"YellowJel", 1, 1},
                                           DepthCase{"BrownJel", 1, NAN}),
                         [](const auto& p) { return std::string(p.param.member); });

TEST_F(Jels, ABrownJelIsMadeSortedByItsHeight) {
  field();
  JelFamily& e = makeNamed("BrownJel", 100, 700);
  // Checked with no step in between, so the value of 9300 comes from the making itself. The
  // BlueJel's depthi is still 0 at that point.
  EXPECT_EQ(e.depthi, 10000 - 700);
  EXPECT_EQ(e.depth, 10000 - 700);
  EXPECT_EQ(makeNamed("BlueJel", 100, 700).depthi, 0);
}

TEST_F(Jels, AnE_JelIsDrawnRedThroughItsCoolDownWhateverItsTintAndWobblesOnlyFacingDown) {
  video_ = &recording_;
  Zudoz& z = field();
  JelFamily& e = stillNamed("E_Jel", z.x + 100, z.y);
  e.myDirectionTurnTimer = 1000;
  e.myDirection = 270;
  int wraps = 0;
  double last = 0;
  // 25 additions of 0.2 may end a hair above or below 5, so the wrap can fall on frame 25 or 26.
  // Running 26 frames takes in both, and a second wrap is far off.
  for (int frame = 1; frame <= 26; ++frame) {
    recording_.clear();
    step();
    ASSERT_LT(e.frameIndex, 5) << "five pictures";
    wraps += e.frameIndex < last ? 1 : 0;
    last = e.frameIndex;
    const auto drawn = drawnLast("spr_E_JelDown");
    ASSERT_TRUE(drawn);
    // The picture is the whole part of the running index: 1.4 draws picture 1.
    EXPECT_EQ(drawn->frame, static_cast<int>(e.frameIndex));
    EXPECT_EQ(drawn->tint, rt::kWhite);
  }
  EXPECT_EQ(wraps, 1) << "0.2 a frame: round once in 25 frames";
  e.myDirection = 180;
  const double held = e.frameIndex;
  recording_.clear();
  steps(3);
  EXPECT_EQ(e.frameIndex, held) << "still in the other facings";
  ASSERT_TRUE(drawnLast("spr_E_Jel"));
  // The picture comes from the facing, 180 / 90 = 2, and not from the index, which stands near 0
  // after its wrap.
  EXPECT_EQ(drawnLast("spr_E_Jel")->frame, 2);

  // A shot's blue never shows on it; its cool-down shows red, and the tint is kept.
  e.tint = rt::Color::rgb(0x0080FF);
  e.getHit = 3;
  recording_.clear();
  step();
  EXPECT_EQ(drawnLast("spr_E_Jel")->tint, rt::Color::rgb(0xFF0000));
  EXPECT_EQ(e.tint, rt::Color::rgb(0x0080FF));
  // The step above left 2 of the cool-down and these two bring it to 0. The next step is the first
  // to begin without any, so only its draw is sure to show the usual colour.
  steps(2);
  recording_.clear();
  step();
  EXPECT_EQ(e.getHit, 0);
  EXPECT_EQ(drawnLast("spr_E_Jel")->tint, rt::kWhite);
  EXPECT_EQ(e.tint, rt::Color::rgb(0x0080FF)) << "no tint reset";

  // The others wear the tint through the cool-down and go back to white.
  JelFamily& blue = stillNamed("BlueJel", z.x + 100, z.y + 50);
  blue.tint = rt::Color::rgb(0x0080FF);
  // Two frames, one check for each: after the first step 1 is left and the tint still shows, after
  // the second it reaches 0 and the tint is reset.
  blue.getHit = 2;
  recording_.clear();
  step();
  EXPECT_EQ(drawnLast("spr_BlueJel")->tint, rt::Color::rgb(0x0080FF));
  step();
  EXPECT_EQ(blue.tint, rt::kWhite);
}

struct DropCase {
  const char* member;
  // True for members that leave a puddle only when they die of lost health; the others leave one
  // however they are removed.
  bool killGuard;
  int hearts1Least, hearts1Most, hearts5Most;  // of one death
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.member; }
};

class JelDrops : public Jels, public ::testing::WithParamInterface<DropCase> {};

TEST_P(JelDrops, APuddleAndSlimeAndTheRowsHearts) {
  const DropCase& c = GetParam();
  field();
  int hearts1 = 0, hearts5 = 0;
  constexpr int kDeaths = 60;
  for (int n = 0; n < kDeaths; ++n) {
    JelFamily& e = stillNamed(c.member, 700, 100);
    e.curHealth = 0;
    const int puddles = rt::count<JelMother_Gel>(), h1 = rt::count<Heart_1>(), h5 = rt::count<Heart_5>();
    step();
    ASSERT_EQ(rt::count<JelMother_Gel>(), puddles + 1);
    const int got1 = rt::count<Heart_1>() - h1, got5 = rt::count<Heart_5>() - h5;
    ASSERT_GE(got1, c.hearts1Least);
    ASSERT_LE(got1, c.hearts1Most);
    ASSERT_LE(got5, c.hearts5Most);
    hearts1 += got1;
    hearts5 += got5;
    // Hearts are cleared after each death so that the next round's counts start from an empty
    // floor.
    rt::each<HeartPickup>([](HeartPickup& h) { h.destroy(); });
  }
  if (c.hearts1Most > c.hearts1Least) {
    // The chance heart must have come at least once: more than 60 in all for the RedJel, which
    // always leaves one, and more than 0 for members with none assured.
    EXPECT_GT(hearts1, kDeaths * c.hearts1Least) << "the chance ones come now and then";
  }
  // Tested both ways: a row that allows a Heart_5 must have shown one in 60 deaths, and a row that
  // allows none must have shown none.
  EXPECT_EQ(hearts5 > 0, c.hearts5Most > 0);
  // Removed alive: a kill guard leaves nothing.
  JelFamily& alive = stillNamed(c.member, 700, 100);
  const int puddles = rt::count<JelMother_Gel>();
  alive.destroy();
  // No step is taken, so the puddle of an unguarded member appears within destroy() itself.
  EXPECT_EQ(rt::count<JelMother_Gel>(), puddles + (c.killGuard ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Jels, JelDrops,
                         ::testing::Values(DropCase{"RedJel", false, 1, 2, 0}, DropCase{"E_Jel", false, 0, 1, 0},
                                           DropCase{"BlueJel", false, 0, 1, 0}, DropCase{"YellowJel", true, 1, 1, 1},
                                           DropCase{"BrownJel", true, 0, 1, 1}),
                         [](const auto& p) { return std::string(p.param.member); });

// --- The shield ---

TEST_F(Jels, AnE_JelCarriesAShieldOnlyFromTheSecondJourneyOnAboutOneInFour) {
  field(1);
  for (int n = 0; n < 100; ++n) makeNamed("E_Jel", 700, 100 + n);
  EXPECT_EQ(rt::count<ShieldForJels>(), 0);
  field(2);
  int drawnOne = 0;
  // The shield is decided in the making, so the flag can be read at once. One in four of 400 is
  // 100, with a standard deviation of about 9. The count above ties each flag to one shield
  // object.
  for (int n = 0; n < 400; ++n) drawnOne += rt::realEq(makeNamed("E_Jel", 700, 100 + n).shield, 1) ? 1 : 0;
  EXPECT_EQ(rt::count<ShieldForJels>(), drawnOne);
  EXPECT_GT(drawnOne, 70);
  EXPECT_LT(drawnOne, 130);
  EXPECT_EQ(makeNamed("BlueJel", 700, 100).shield, 0) << "only E_Jels";
}

// A shield made for an E_Jel as its own making does.
ShieldForJels& shieldFor(const JelFamily& bearer) {
  // The bearer has to be set before the next step, as a shield without one ends at its first frame
  // end. The reference returned is good only while the shield lives.
  ShieldForJels& s = *rt::create<ShieldForJels>(bearer.x, bearer.y);
  s.myAim = bearer.handle();
  return s;
}

struct HoldCase {
  double facing;
  int subImage;
  // Facing up (90) is the one way the shield lies behind its bearer, at +1; in the other three it
  // is in front, at -1.
  double depth;  // against the bearer's
};

TEST_F(Jels, AShieldFollowsItsBearerTurnedItsWayOpaqueOverItsFadeAndGoesWithIt) {
  video_ = &recording_;
  Zudoz& z = field(2);
  JelFamily& e = stillNamed("E_Jel", z.x + 100, z.y + 40);
  e.canMove = 1;  // it walks, and the shield goes with it
  e.myDirectionTurnTimer = 1000;
  // On the second journey the Jel may already have drawn a shield in its making. This one makes
  // sure there is one to follow, and the checks below hold for one shield or two.
  ShieldForJels& shield = shieldFor(e);
  for (const HoldCase& h : {HoldCase{0, 0, -1}, HoldCase{90, 1, 1}, HoldCase{180, 2, -1}, HoldCase{270, 3, -1}}) {
    e.myDirection = h.facing;
    recording_.clear();
    step();
    EXPECT_EQ(shield.x, e.x);
    EXPECT_EQ(shield.y, e.y);
    EXPECT_EQ(shield.subImage(), h.subImage);
    EXPECT_EQ(shield.depth, e.depth + h.depth) << "facing " << h.facing;
  }
  EXPECT_NE(e.x, z.x + 100) << "it has walked";
  // Without this the next check would say little: only while the bearer is still partly clear does
  // a shield drawn at alpha 1 show that it ignores the fade.
  EXPECT_LT(e.opacity, 1) << "still fading in";
  const auto drawn = drawnLast("spr_ShieldForJels");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->alpha, 1) << "the shield is drawn whole";

  e.curHealth = 0;
  step();
  EXPECT_EQ(rt::count<E_Jel>(), 0);
  EXPECT_EQ(rt::count<ShieldForJels>(), 0) << "gone by the end of the frame its bearer died";
  // One whose bearer was never set ends at its first frame end.
  make<ShieldForJels>(500, 500);
  step();
  EXPECT_EQ(rt::count<ShieldForJels>(), 0);
}

TEST_F(Jels, AShieldEndsTheSwingThatTouchesIt) {
  Zudoz& z = field(2);
  // Out of the swing's reach, its shield held out into it.
  JelFamily& behind = stillNamed("E_Jel", z.x + 62, z.y);
  behind.canHurtOnTouch = 0;
  shieldFor(behind);
  step();
  make<Sword>(z.x, z.y);
  step();
  // A swing otherwise lasts six frames, so its being gone after one shows that the shield ended
  // it, while the untouched health shows that the stroke missed the Jel.
  EXPECT_EQ(rt::count<Sword>(), 0) << "the swing is over";
  EXPECT_EQ(behind.curHealth, behind.maxHealth);
  EXPECT_EQ(rt::count<Damage>(), 0);

  // Within reach, the stroke of the frame that meets both lands, and nothing after it.
  Zudoz& again = field(2);
  JelFamily& near = stillNamed("E_Jel", again.x + 30, again.y + 10);
  near.canHurtOnTouch = 0;
  shieldFor(near);
  step();
  make<Sword>(again.x, again.y);
  // As many frames as a whole swing has, so the second hit, due on the fourth of them, would have
  // had time to land.
  steps(6);
  EXPECT_EQ(rt::count<Sword>(), 0);
  EXPECT_EQ(rt::count<Damage>(), 1) << "an unshielded E_Jel takes two in a swing";
}

}  // namespace
