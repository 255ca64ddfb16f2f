// The Shroomi: its sheet and its four looks, its touch that poisons and leaves a cloud through every opening of
// his invulnerability whether it hurts or not, its clouds while it shows, the sword at his full power and the
// look that bursts into an E_Pil, his flames, its depth against him and in front of a fence, and its drops.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/pil/Pils.h"
#include "enemies/shroomi/Shroomi.h"
#include "player/effects/Damage.h"
#include "player/effects/Flame_small.h"
#include "player/effects/Slime.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"
#include "world/scenery/SortedProps.h"

namespace {

using testing_support::EnemyFixture;

// The fixture places a Shroomi at a chosen offset from Zudoz, runs whole frames, and reads the
// results from its fields, his fields and the number of effects in the room. Random outcomes are
// handled by repetition: many are made or struck until the outcome must have shown itself. Where a
// Shroomi or a flame may go or change type, the test keeps a handle and looks it up again after
// the frame, since the reference must not be used by then. Tests that are not about its touch
// mostly switch canHurtOnTouch off, so that poison, clouds and lost hearts stay out of the counts.
class Shroomis : public EnemyFixture {
 protected:
  // One of a look of the test's, fully shown.
  Shroomi& grown(double x, double y, double look) {
    Shroomi& s = make<Shroomi>(x, y);
    // Creation draws a look at random, so the wanted one is written over it afterwards.
    s.frameIndex = look;
    s.appear = 20;
    return s;
  }
};

// Twenty are made in each of three playthroughs and no frame is run, so these are the values of
// creation itself. In playthrough 3 one has health 9, power 3 and defence 2, while the poison
// stays at 1. The set at the end needs each of the four looks to turn up at least once among the
// sixty draws.
TEST_F(Shroomis, ItsSheetAndItsLooks) {
  field();
  std::set<double> looks;
  for (const double p : {1.0, 2.0, 3.0}) {
    master().myPlaythrough = p;
    for (int n = 0; n < 20; ++n) {
      Shroomi& s = make<Shroomi>(100 + 10 * n, 100 * p);
      looks.insert(s.frameIndex);
      EXPECT_DOUBLE_EQ(s.curHealth, 3 * p);
      EXPECT_DOUBLE_EQ(s.curPower, p);
      EXPECT_DOUBLE_EQ(s.curDefense, p - 1);
      EXPECT_EQ(s.curStamina, 10);
      EXPECT_EQ(s.poisonPower, 1) << "flat";
      EXPECT_EQ(s.poisonHits, 3);
      EXPECT_EQ(s.isToxic, 1);
      EXPECT_EQ(s.canMove, 0);
      EXPECT_EQ(s.canSummon, 1);
      EXPECT_EQ(s.canPoisonCloud, 1);
      EXPECT_EQ(s.summonTimer, 30);
      EXPECT_EQ(s.summonSpeed, 0.6);
      EXPECT_EQ(s.sightRadius, 10);
      EXPECT_EQ(s.maxSpeed, 0);
      EXPECT_EQ(s.depthi, 10000 - s.y);
      EXPECT_EQ(s.frameSpeed, 0);
      EXPECT_TRUE(world::dangerNear(s.x, s.y));
    }
  }
  EXPECT_EQ(looks, (std::set<double>{0, 1, 2, 3}));
}

// --- The touch ---

TEST_F(Shroomis, AHarmlessOnePoisonsAndLeavesACloudOnEveryFrameOfContact) {
  Zudoz& z = field(1, "myLifeAdd=25\n");  // no poison ticks of his own
  z.curHearts = 10;
  make<Shroomi>(z.x, z.y + 10);
  for (int frame = 1; frame <= 4; ++frame) {
    step();
    EXPECT_EQ(z.curHearts, 10) << "power 1 against protection 1";
    EXPECT_EQ(z.hitTimer, 0) << "nor made invulnerable";
    EXPECT_EQ(rt::count<Damage>(), 0);
    // Each frame's load, and the cloud's own load made the frame before.
    EXPECT_GE(z.poisonHits, 3 * frame);
  }
  EXPECT_GE(rt::count<PoisonCloud_small>(), 4) << "a cloud on him every frame";
}

// Playthrough 2 gives it power 2, so one heart goes: 10 - (2 - 1) = 9. The same touch starts his
// invulnerability, and the twenty frames after it must bring neither a second loss nor more
// poison.
TEST_F(Shroomis, AHurtingOneTakesAHeartWithARisingNumberAndPoisonsOnceUntilHisInvulnerabilityIsOver) {
  Zudoz& z = field(2, "myLifeAdd=25\n");
  z.curHearts = 10;
  Shroomi& s = make<Shroomi>(z.x, z.y + 10);
  // Without this a cloud of its own casting could be mistaken for one left by the touch.
  s.canSummon = 0;
  step();
  EXPECT_EQ(z.curHearts, 9) << "power 2 against protection 1";
  const Damage* number = rt::first<Damage>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->playerDamage, 1);
  EXPECT_EQ(number->myAim, 5);
  EXPECT_EQ(number->gravityDirection, 90) << "it rises, and does not drift";
  EXPECT_EQ(z.poisonHits, 3);
  EXPECT_EQ(rt::count<PoisonCloud_small>(), 1);
  EXPECT_EQ(s.rebound, 0) << "no knock-back";
  // The touch's cloud has to go, or it would load more poison in the next frames. With it gone, a
  // count of 0 at the end also proves that no new one was left.
  rt::each<PoisonCloud_small>([](PoisonCloud_small& c) { c.destroy(); });
  for (int frame = 0; frame < 20; ++frame) step();
  EXPECT_EQ(z.curHearts, 9);
  EXPECT_EQ(z.poisonHits, 3);
  EXPECT_EQ(rt::count<PoisonCloud_small>(), 0);
}

// --- Its clouds ---

TEST_F(Shroomis, CastsOnEvery49thFrameItShowsAndWaitsWhileFadedOut) {
  Zudoz& z = field();
  Shroomi& s = make<Shroomi>(z.x + 600, z.y);  // beyond its fade: it never shows
  for (int frame = 0; frame < 100; ++frame) step();
  EXPECT_EQ(s.summonTimer, 30) << "stood still";
  // Near him: its first frame starts unseen, so the tries come on its 50th, 99th ... frames there.
  s.x = z.x + 200;
  std::vector<int> tries;
  for (int frame = 1; frame <= 120; ++frame) {
    const double before = s.summonTimer;
    step();
    // The timer rises only when it is refilled, so a rise marks a try whatever came of it. After
    // 50 and 99 the next would be frame 148, past the end of the loop.
    if (s.summonTimer > before) tries.push_back(frame);
  }
  EXPECT_EQ(tries, (std::vector<int>{50, 99}));
  // Faded out midway, it keeps what its timer still needs.
  s.x = z.x + 600;
  steps(20);  // 21 frames of fade, the last beginning at 1
  const double kept = s.summonTimer;
  steps(30);
  EXPECT_EQ(s.summonTimer, kept);
}

// --- The sword ---

TEST_F(Shroomis, TheSwordStrikesWithHisFullPowerAboveItsHide) {
  Zudoz& z = field(2, "maxAttackPower=3\n");
  Shroomi& s = grown(z.x + 30, z.y + 10, 0);
  s.canHurtOnTouch = 0;
  // Far above its usual 6 of playthrough 2, so that even a stroke of 2 in each of the six frames
  // could not kill it.
  s.curHealth = 100;
  Sword& sword = make<Sword>(z.x, z.y);
  // A hit sized by the sword's own current power would now take nothing, so the loss of 3 - 1 = 2
  // must come from his maxAttackPower.
  sword.curAttackPower = 0;
  std::vector<int> landed;
  for (int frame = 0; frame < 6; ++frame) {
    const double before = s.curHealth;
    step();
    if (s.curHealth < before) {
      landed.push_back(frame);
      EXPECT_DOUBLE_EQ(before - s.curHealth, 3 - 1);
    }
  }
  EXPECT_EQ(landed, (std::vector<int>{0})) << "its cool-down of 10 outlasts the swing";
  // One splash for each frame of contact, though only the first frame hurt it.
  EXPECT_EQ(rt::count<Slime_small>(), 6);
  EXPECT_EQ(s.rebound, 0);

  // His power at its defence does nothing, and a splash all the same.
  Zudoz& weak = field(2, "maxAttackPower=1\n");
  Shroomi& hard = grown(weak.x + 30, weak.y + 10, 0);
  hard.canHurtOnTouch = 0;
  make<Sword>(weak.x, weak.y);
  steps(6);
  EXPECT_EQ(hard.curHealth, hard.maxHealth);
  // A stroke that takes nothing starts no cool-down either.
  EXPECT_EQ(hard.getHit, 0);
  EXPECT_EQ(rt::count<Slime_small>(), 6);
}

// His power of 1 only equals its defence in playthrough 2, so no stroke can kill it and a burst is
// the one way it can stop being a Shroomi. The other three looks have to last the full 200 frames.
TEST_F(Shroomis, OnlyItsBurstingLookTurnsIntoAnE_PilUnderTheSword) {
  for (const double look : {0.0, 1.0, 2.0, 3.0}) {
    Zudoz& z = field(2, "maxAttackPower=1\n");  // strokes that do nothing
    Shroomi& s = grown(z.x + 30, z.y + 10, look);
    s.canHurtOnTouch = 0;
    // The burst keeps the instance and changes its type, so this one handle finds the Shroomi
    // before it and the E_Pil after it.
    const rt::Handle h = s.handle();
    int contacts = 0;
    for (; contacts < 200 && rt::get<Shroomi>(h); ++contacts) {
      // A swing ends long before the loop does, so a new sword is made whenever none is left.
      if (rt::count<Sword>() == 0) make<Sword>(z.x, z.y);
      step();
    }
    SCOPED_TRACE("look " + std::to_string(look));
    if (look != 1) {
      EXPECT_NE(rt::get<Shroomi>(h), nullptr) << "never";
      continue;
    }
    ASSERT_EQ(rt::get<Shroomi>(h), nullptr);
    E_Pil* pil = rt::get<E_Pil>(h);
    ASSERT_NE(pil, nullptr) << "the same instance, now an E_Pil";
    // At one chance in ten a frame, about 0.003 % of runs would need longer than this.
    EXPECT_LT(contacts, 100) << "one chance in ten a frame";
    EXPECT_DOUBLE_EQ(pil->curHealth, 3 * 2) << "at full health for the journey";
    EXPECT_EQ(pil->appear, 0) << "unseen, to fade in from its first frame";
    EXPECT_EQ(pil->sprite, rt::sprite("spr_E_Pil"));
  }
}

// One stroke of 100 against defence 0 kills it at once, so the burst has to fall in that same
// first frame. That is rare, and the whole scene is set up again until it happens.
TEST_F(Shroomis, OneKilledAndBurstInTheSameFrameLeavesItsDropsAndStillBecomesAnE_Pil) {
  Zudoz& z = field(1, "maxAttackPower=100\n");
  int burst = 0;
  for (int n = 0; n < 200 && burst == 0; ++n) {
    // Drops of earlier attempts are cleared, so the three splashes counted below belong to this
    // attempt alone.
    rt::each<HeartPickup>([](HeartPickup& h) { h.destroy(); });
    rt::each<SlimeSplash>([](SlimeSplash& splash) { splash.destroy(); });
    Shroomi& s = grown(z.x + 30, z.y + 10, 1);
    s.canHurtOnTouch = 0;
    const rt::Handle h = s.handle();
    Sword& sword = make<Sword>(z.x, z.y);
    step();
    if (E_Pil* pil = rt::get<E_Pil>(h)) {
      burst = 1;
      // The stroke had taken its health from 3 to far below zero, so a value of 3 shows that it
      // was refilled.
      EXPECT_EQ(pil->curHealth, 3) << "made whole";
      EXPECT_EQ(rt::count<Slime_small>(), 3) << "the stroke's splash and its two";
    } else {
      rt::each<EnemyParent>([](EnemyParent& e) { e.destroy(); });
    }
    sword.destroy();
    step();
  }
  EXPECT_EQ(burst, 1);
}

// --- Flames ---

struct FlameCase {
  const char* name;
  double zudozMade, getHit;
  double lost;
  bool putOut;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }
};

class ShroomiFlames : public Shroomis, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(ShroomiFlames, HisBurnItOutOfCoolDownAndGoOut) {
  const FlameCase& c = GetParam();
  Zudoz& z = field();
  Shroomi& s = grown(z.x + 200, z.y, 0);
  s.getHit = c.getHit;
  const double health = s.curHealth;
  Flame_small& flame = make<Flame_small>(s.x, s.y - 6);
  flame.zudozMade = c.zudozMade;
  flame.fireball = 1;
  // Standing still, the flame stays on the Shroomi for the frame under test.
  flame.speed = 0;
  const rt::Handle h = flame.handle();
  step();
  EXPECT_NEAR(health - s.curHealth, c.lost, 1e-9);
  EXPECT_EQ(rt::get<Flame_small>(h) == nullptr, c.putOut);
  if (c.lost > 0) {
    EXPECT_EQ(s.getHit, 3) << "4, less a frame end";
  }
}

// His flame takes 0.4 + 0.125 = 0.525. During the cool-down it takes nothing but still goes out,
// and a flame not made by him does neither.
INSTANTIATE_TEST_SUITE_P(Shroomis, ShroomiFlames,
                         ::testing::Values(FlameCase{"His", 1, 0, 0.4 + 1.0 / 8, true},
                                           FlameCase{"HisInCoolDown", 1, 5, 0, true},
                                           FlameCase{"AnothersPass", 0, 0, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Depth ---

TEST_F(Shroomis, InFrontOfHimOnlyFromThreePixelsBelowOtherwiseByItsHeightAndBeforeAFence) {
  Zudoz& z = field();
  for (const double dy : {-10.0, 0.0, 2.9, 3.0, 10.0}) {
    Shroomi& s = grown(z.x + 100, z.y + dy, 0);
    s.canHurtOnTouch = 0;
    step();
    // A smaller depth is drawn in front. At 2.9 px below him its own height still decides; at
    // exactly 3 it is put one in front of him.
    EXPECT_EQ(s.depth, dy >= 3 ? z.depth - 1 : 10000 - s.y) << dy;
    s.destroy();
  }
  Fence& fence = make<Fence>(z.x - 150, z.y + 40);
  Shroomi& s = grown(fence.x, fence.y, 0);  // in front of him by the rule
  step();
  // At 40 px below him the rule above would give his depth less 1, so this value shows that the
  // fence has the last word.
  EXPECT_EQ(s.depth, fence.depth - 2);
}

// Each of the sixty kills must leave exactly two splashes, and a heart about every second time: 30
// expected, with 18 to 42 accepted. The last one is destroyed with its health intact and must
// leave nothing.
TEST_F(Shroomis, ItsDropsOnlyWhenKilled) {
  field();
  int hearts = 0;
  for (int n = 0; n < 60; ++n) {
    rt::each<SlimeSplash>([](SlimeSplash& splash) { splash.destroy(); });
    Shroomi& s = make<Shroomi>(700, 100);
    s.curHealth = 0;
    step();
    ASSERT_EQ(rt::count<Slime_small>(), 2);
    hearts += rt::count<Heart_1>();
    // Hearts left lying would be counted again in the next round.
    rt::each<HeartPickup>([](HeartPickup& h) { h.destroy(); });
  }
  EXPECT_NEAR(hearts, 30, 12);
  rt::each<SlimeSplash>([](SlimeSplash& splash) { splash.destroy(); });
  make<Shroomi>(700, 100).destroy();
  EXPECT_EQ(rt::count<Slime_small>(), 0);
}

}  // namespace
