// The stamina pickups, the key and the pills: stamina refilled past the cap and drained back to it, the smoke of
// a touch, keys counted and not kept, and pills that cure only after their first ten frames.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "player/effects/Smoke.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Key.h"
#include "player/pickups/Pills.h"
#include "tests/player/pickups/PickupFixture.h"

namespace {

using testing_support::PickupFixture;

class SmallPickups : public PickupFixture {};

struct StaminaCase {
  const char* type;
  double stamina;
};

std::ostream& operator<<(std::ostream& out, const StaminaCase& c) { return out << c.type; }

class StaminaRefills : public SmallPickups, public ::testing::WithParamInterface<StaminaCase> {};

// At full stamina: the pickup's whole amount lies above the cap, and the end of the frame drains the first 0.1.
TEST_P(StaminaRefills, AddTheirAmountPastTheCapAndATouchLeavesSmoke) {
  const StaminaCase& c = GetParam();
  Zudoz& z = open();
  ASSERT_EQ(z.curStamina, z.maxStamina);
  onZudoz(c.type);
  step();
  EXPECT_NEAR(z.curStamina, z.maxStamina + c.stamina - 0.1, 1e-9);
  const Smoke* smoke = rt::first<Smoke>();
  ASSERT_NE(smoke, nullptr) << "a touch lets smoke rise";
  EXPECT_EQ(smoke->tint, rt::Color::rgb(0x80FF80));
  EXPECT_GT(smoke->depth, 1000) << "under the walls and everything standing";
}

TEST_P(StaminaRefills, AStrikeAddsTheSameWithoutSmoke) {
  const StaminaCase& c = GetParam();
  Zudoz& z = open();
  const rt::Instance& pickup = away(c.type);
  rt::create<Sword>(pickup.x, pickup.y);
  step();
  EXPECT_EQ(countOf(c.type), 0);
  EXPECT_NEAR(z.curStamina, z.maxStamina + c.stamina - 0.1, 1e-9);
  EXPECT_EQ(rt::count<Smoke>(), 0);
}

INSTANTIATE_TEST_SUITE_P(SmallPickups, StaminaRefills,
                         ::testing::Values(StaminaCase{"StaminaKnull", 50}, StaminaCase{"StaminaKnull_Big", 200},
                                           StaminaCase{"StaminaDrink", 400}));

TEST_F(SmallPickups, StaminaAboveTheCapDrainsATenthAFrameUntilItIsWithinATenthOfIt) {
  Zudoz& z = open();
  onZudoz("StaminaDrink");
  step();
  EXPECT_NEAR(z.curStamina, 499.9, 1e-9);
  steps(100);
  EXPECT_NEAR(z.curStamina, 489.9, 1e-9) << "no regeneration meanwhile";
  steps(4000);
  EXPECT_LE(z.curStamina, z.maxStamina + 0.1);
  EXPECT_GT(z.curStamina, z.maxStamina) << "and no lower";
}

TEST_F(SmallPickups, TheSmokeEndsByItself) {
  open();
  onZudoz("StaminaKnull");
  step();
  ASSERT_EQ(rt::count<Smoke>(), 1);
  int frames = 1;
  while (rt::count<Smoke>() > 0 && frames < 100) {
    step();
    ++frames;
  }
  EXPECT_EQ(rt::count<Smoke>(), 0);
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 40) << "a small one-shot puff";
}

TEST_F(SmallPickups, KeysAreCountedAndANewZudozCarriesNone) {
  Zudoz& z = open();
  onZudoz("Key");
  step();
  onZudoz("Key");
  step();
  EXPECT_EQ(z.keys, 2);
  world_->restartRoom();
  step();
  EXPECT_EQ(zudoz().keys, 0);
}

TEST_F(SmallPickups, AKeyShowsOneOfItsFourLooksAndKeepsIt) {
  open();
  std::set<int> looks;
  for (int i = 0; i < 40; ++i) {
    const rt::Instance& key = away("Key", kAway, 4 * i);
    EXPECT_EQ(key.frameSpeed, 0);
    EXPECT_EQ(key.frameIndex, static_cast<int>(key.frameIndex));
    looks.insert(static_cast<int>(key.frameIndex));
  }
  EXPECT_EQ(looks, (std::set<int>{0, 1, 2, 3}));
}

struct PillCase {
  int lain;  // ends of frame before the one it is taken in
  double playthrough;
  double poisonBefore, poisonAfter;
  bool sound;
};

std::ostream& operator<<(std::ostream& out, const PillCase& c) {
  return out << "lain " << c.lain << ", playthrough " << c.playthrough << ", poison " << c.poisonBefore;
}

class PillTaking : public SmallPickups, public ::testing::WithParamInterface<PillCase> {};

TEST_P(PillTaking, CuresOnlyOnceItHasLainMoreThanTenFrames) {
  const PillCase& c = GetParam();
  Zudoz& z = open();
  master().myPlaythrough = c.playthrough;
  Pills& pill = static_cast<Pills&>(c.lain == 0 ? onZudoz("Pills") : away("Pills"));
  steps(c.lain);
  EXPECT_EQ(pill.c, c.lain);
  z.poisonHits = c.poisonBefore;
  pill.x = z.x;
  pill.y = z.y;
  step();
  EXPECT_EQ(countOf("Pills"), 0) << "gone in every case";
  EXPECT_DOUBLE_EQ(z.poisonHits, c.poisonAfter);
  EXPECT_EQ(playing("snd_findHeart"), c.sound);
}

// Taken in the frame it is made it has lain through no end of frame; it first cures taken in the eleventh after.
INSTANTIATE_TEST_SUITE_P(SmallPickups, PillTaking,
                         ::testing::Values(PillCase{0, 2, 12, 12, false}, PillCase{10, 2, 12, 12, false},
                                           PillCase{11, 2, 12, -8, true}, PillCase{11, 1, 1, 1, true},
                                           PillCase{11, 0, 12, 12, true}, PillCase{30, 1, 20, 10, true}));

}  // namespace
