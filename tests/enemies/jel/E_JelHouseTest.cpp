// The Jel nest: its sheet and its breed by the journey of its making, the breeding every 73rd frame within
// 300 px of Zudoz with a chance of one in four into a spot nobody tests, the count it keeps while he is away,
// its facing, its touch, its sword cool-down and flames, and what it leaves.
#include <gtest/gtest.h>

#include <string>

#include "enemies/jel/E_JelHouse.h"
#include "enemies/jel/JelMother_Gel.h"
#include "enemies/jel/Jels.h"
#include "enemies/jel/ShieldForJels.h"
#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::EnemyFixture;

class Nest : public EnemyFixture {
 protected:
  // A nest `dx` px to his right, its breeding kept but its chance left to the test: every try it makes counts.
  E_JelHouse& nestAt(double dx) {
    Zudoz& z = zudoz();
    E_JelHouse& n = make<E_JelHouse>(z.x + dx, z.y);
    n.canHurtOnTouch = 0;
    return n;
  }
  // The frames, from now on, on which its timer gave a try (it starts again at 10 whether a Jel came or not).
  std::vector<int> triesOver(E_JelHouse& n, int frames) {
    std::vector<int> at;
    for (int frame = 1; frame <= frames; ++frame) {
      const double before = n.summonTimer;
      step();
      if (n.summonTimer > before) at.push_back(frame);
    }
    return at;
  }
};

TEST_F(Nest, ItsSheetAndItsBreedFollowTheJourneyOfItsMaking) {
  field();
  struct Case {
    double p;
    const char* breed;
  };
  for (const Case c : {Case{1, "E_Jel"}, Case{2, "BlueJel"}, Case{0.5, "E_Jel"}, Case{1.5, "BlueJel"}}) {
    master().myPlaythrough = c.p;
    E_JelHouse& n = make<E_JelHouse>(700, 100);
    SCOPED_TRACE(c.p);
    EXPECT_EQ(n.monster, c.breed);
    EXPECT_DOUBLE_EQ(n.curHealth, 12 * c.p);
    EXPECT_DOUBLE_EQ(n.curPower, c.p);
    EXPECT_DOUBLE_EQ(n.curDefense, 2 * c.p - 1.5);
    EXPECT_EQ(n.curStamina, 10);
    EXPECT_EQ(n.canMove, 0);
    EXPECT_EQ(n.canSummon, 1);
    EXPECT_EQ(n.canSummonMonster, 1);
    EXPECT_EQ(n.summonTimer, 10);
    EXPECT_EQ(n.summonTimerMax, 10);
    EXPECT_EQ(n.summonSpeed, 0.125);
    EXPECT_EQ(n.sightRadius, 0);
    EXPECT_EQ(n.myDirectionTurnTimer, 50);
  }
  // From the third journey on: RedJels or YellowJels, both in turn among many nests, one kind for each.
  master().myPlaythrough = 3;
  int red = 0, yellow = 0;
  for (int k = 0; k < 60; ++k) {
    const std::string breed = make<E_JelHouse>(700, 100).monster;
    red += breed == "RedJel" ? 1 : 0;
    yellow += breed == "YellowJel" ? 1 : 0;
  }
  EXPECT_EQ(red + yellow, 60);
  EXPECT_GT(red, 15);
  EXPECT_GT(yellow, 15);
}

TEST_F(Nest, TriesEverySeventyThirdFrameWithinItsReachAndKeepsTheCountOutside) {
  field();
  E_JelHouse& n = nestAt(299);
  EXPECT_EQ(triesOver(n, 73 * 3), (std::vector<int>{73, 146, 219}));

  // Away after 50 frames: the count stands; back, the first try comes 23 frames later.
  steps(50);
  n.x = zudoz().x + 300;
  EXPECT_TRUE(triesOver(n, 200).empty()) << "at 300 px no try";
  EXPECT_DOUBLE_EQ(n.summonTimer, 10 - 50 * 0.125);
  n.x = zudoz().x - 200;
  EXPECT_EQ(triesOver(n, 23), (std::vector<int>{23}));
}

TEST_F(Nest, BreedsItsKindOneTryInFourEightyFivePixelsBelowItWhateverStandsThere) {
  field(2);
  E_JelHouse& n = nestAt(150);
  // A wall just where the breed comes out: nobody asks.
  wallAt(n.x - 16, n.y + 85 - 16);
  int bred = 0;
  constexpr int kTries = 400;
  for (int round = 0; round < kTries; ++round) {
    n.summonTimer = 1;  // the next frame tries
    const int before = rt::count<JelFamily>();
    step();
    const int made = rt::count<JelFamily>() - before;
    ASSERT_LE(made, 1);
    bred += made;
    rt::each<JelFamily>([&](JelFamily& j) {
      EXPECT_TRUE(j.is<BlueJel>()) << "the breed of the second journey";
      EXPECT_EQ(j.xStart, n.x);
      EXPECT_EQ(j.yStart, n.y + 85);
      j.destroy();
    });
    rt::each<JelMother_Gel>([](JelMother_Gel& g) { g.destroy(); });
  }
  EXPECT_GT(bred, kTries / 4 - 40);
  EXPECT_LT(bred, kTries / 4 + 40);
  EXPECT_TRUE(world::dangerNear(n.x, n.y + 85)) << "each leaves its own danger marker";
}

TEST_F(Nest, InTheFirstJourneyItBreedsE_JelsWithoutShields) {
  field(1);
  E_JelHouse& n = nestAt(150);
  int bred = 0;
  for (int round = 0; round < 400 && bred < 10; ++round) {
    n.summonTimer = 1;
    const int before = rt::count<E_Jel>();
    step();
    bred += rt::count<E_Jel>() - before;
  }
  EXPECT_EQ(bred, 10);
  EXPECT_EQ(rt::count<ShieldForJels>(), 0);
}

TEST_F(Nest, ANestNamingNoTypeThatCanBeMadeBreedsNothing) {
  field();
  for (const char* breed : {"NoSuchJel", "JelFamily", "EnemyParent", ""}) {
    E_JelHouse& n = nestAt(150);
    n.monster = breed;
    for (int k = 0; k < 40; ++k) {
      n.summonTimer = 1;
      step();
    }
    EXPECT_EQ(rt::count<EnemyParent>(), 1) << breed << ": only the nest";
    n.destroy();
    step();
  }
}

TEST_F(Nest, FacesHimOnlyWhileHisBoxCoversItAndTurnsAtRandomOtherwise) {
  Zudoz& z = field();
  E_JelHouse& n = nestAt(0);  // on his own spot
  n.y = z.y + 10;             // his box reaches 24 px below his origin: he covers it, 10 px lower than he is
  step();
  EXPECT_EQ(n.seeingZudoz, 1);
  EXPECT_EQ(n.myDirection, 90) << "he is up";
  EXPECT_EQ(n.x, z.x) << "it never moves";
  n.y = z.y;
  n.x = z.x - 5;
  step();
  EXPECT_EQ(n.myDirection, 0) << "he is to the right";
  // Out of his box, it turns at random every 49 frames and stays put.
  n.x = z.x + 100;
  n.y = z.y;
  int turns = 0;
  double facing = n.myDirection;
  for (int frame = 0; frame < 49 * 8; ++frame) {
    const double timer = n.myDirectionTurnTimer;
    step();
    if (n.myDirectionTurnTimer > timer) ++turns;
    if (n.myDirection != facing) facing = n.myDirection;
  }
  EXPECT_EQ(n.seeingZudoz, 0);
  EXPECT_EQ(turns, 8);
  EXPECT_EQ(n.x, z.x + 100);
}

struct TouchCase {
  const char* name;
  double playthrough;
  std::string stats;
  double hearts;
  int smallBlood, mediumBlood;
  friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

class NestTouch : public Nest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(NestTouch, TakesThePlainValueWithoutAMinimum) {
  const TouchCase& c = GetParam();
  Zudoz& z = field(c.playthrough, c.stats);
  z.curHearts = 100;
  make<E_JelHouse>(z.x, z.y);
  step();
  EXPECT_NEAR(100 - z.curHearts, c.hearts, 1e-9);
  EXPECT_EQ(rt::count<Blood_small>(), c.smallBlood);
  EXPECT_EQ(rt::count<Blood_medium>(), c.mediumBlood);
}

INSTANTIATE_TEST_SUITE_P(Nest, NestTouch,
                         ::testing::Values(TouchCase{"ExactlyZero", 1, "", 0, 0, 0},
                                           TouchCase{"BelowZero", 1, "myProtection=1.25\n", 1, 0, 1},
                                           TouchCase{"SecondJourney", 2, "", 1, 1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Nest, ASwordLandsAtMostEveryFiveFramesAndAFlameDoesNotMoveIt) {
  Zudoz& z = field(1, "maxAttackPower=2\n");
  master().sound = 1;
  E_JelHouse& n = nestAt(40);
  n.curHealth = 100;
  Sword& sword = make<Sword>(z.x, z.y);
  sword.curAttackPower = 2;
  step();
  EXPECT_NEAR(100 - n.curHealth, 2 - 0.5, 1e-9) << "the swing less its defence 0.5";
  bool sounded = false;
  for (const char* name : jel::kHitSounds) sounded = sounded || audio_.isPlaying(rt::Sounds::get(name));
  EXPECT_TRUE(sounded) << "a Jel sound";
  EXPECT_EQ(n.getHit, 4);
  steps(6);
  EXPECT_EQ(rt::count<Damage>(), 2) << "the second on the sixth frame";

  n.getHit = 0;
  const double x = n.x, y = n.y, health = n.curHealth;
  Flame_small& flame = make<Flame_small>(n.x, n.y - 10);
  flame.zudozMade = 1;
  flame.fireball = 1;
  flame.speed = 0;
  step();
  EXPECT_NEAR(health - n.curHealth, 0.2 + 0.2 + 1 / 14.3, 1e-9);
  steps(3);
  EXPECT_EQ(n.x, x);
  EXPECT_EQ(n.y, y);
}

TEST_F(Nest, LeavesSlimeTwoHeartsAndSometimesAFiveButNoPuddle) {
  field();
  int fives = 0;
  for (int k = 0; k < 60; ++k) {
    E_JelHouse& n = nestAt(-300);
    const int h1 = rt::count<Heart_1>(), slime = rt::count<SlimeSplash>();
    n.destroy();  // no kill guard: removed alive it drops all the same
    EXPECT_EQ(rt::count<Heart_1>() - h1, 2);
    EXPECT_EQ(rt::count<SlimeSplash>() - slime, 3);
    fives += rt::count<Heart_5>();
    rt::each<Heart_5>([](Heart_5& h) { h.destroy(); });
    rt::each<Heart_1>([&](Heart_1& h) {
      EXPECT_NEAR(h.x, n.x, 20);
      EXPECT_EQ(h.y, n.y + 40);
    });
  }
  EXPECT_EQ(rt::count<JelMother_Gel>(), 0);
  EXPECT_GT(fives, 2);
  EXPECT_LT(fives, 25);
}

}  // namespace
