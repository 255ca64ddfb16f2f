// The shallow water: the wet time of Zudoz and of enemies, counted while they stand in it and started again past
// 20.
#include <gtest/gtest.h>

#include "enemies/sli/Slis.h"
#include "runtime/core/Draw.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/scenery/WaterZoneFloorFX.h"

namespace {

using testing_support::EnemyFixture;

// Puts a pool under Zudoz or an enemy, runs one frame and reads the waterEffectTimer of whoever
// stands in it. Speed and timer are set by hand before the step, so each row shows a single
// addition. Zudoz and a Sli are held to the same amounts.
class Water : public EnemyFixture {
 protected:
  // A pool of 10 x 10 tiles from (x, y).
  static WaterZoneFloorFX& pool(double x, double y) {
    WaterZoneFloorFX& w = *rt::create<WaterZoneFloorFX>(x, y);
    w.xScale = w.yScale = 10;
    return w;
  }
};

struct WetCase {
  const char* name;
  double speed, keyboardmove, before, after;
  friend void PrintTo(const WetCase& c, std::ostream* os) { *os << c.name; }
};

class WetZudoz : public Water, public ::testing::WithParamInterface<WetCase> {};

TEST_P(WetZudoz, CountsHisWetTime) {
  const WetCase& c = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  // Starting the pool 160 px up and left of him puts him inside it rather than at its corner.
  pool(z.x - 160, z.y - 160);
  z.speed = c.speed;  // less a free knob's 0.8643 by the time the water sees him
  z.keyboardmove = c.keyboardmove;
  z.waterEffectTimer = c.before;
  step();
  EXPECT_DOUBLE_EQ(z.waterEffectTimer, c.after);
}

// Moving adds 2 and standing 0.25. A held key adds 2 only while he stands: 0.25 + 2 = 2.25, but
// moving with a key stays at 2. The timer restarts only above 20: 18 + 2 keeps 20, while 19 + 2 =
// 21 and 19.9 + 0.25 = 20.15 both give 0.
INSTANTIATE_TEST_SUITE_P(Ways, WetZudoz,
                         ::testing::Values(WetCase{"Moving", 3, 0, 0, 2}, WetCase{"Still", 0, 0, 0, 0.25},
                                           WetCase{"StillWithAKeyHeld", 0, 1, 0, 2.25},
                                           WetCase{"MovingWithAKeyHeld", 3, 1, 0, 2}, WetCase{"UpTo20", 3, 0, 18, 20},
                                           WetCase{"Past20", 3, 0, 19, 0}, WetCase{"StillPast20", 0, 0, 19.9, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Water, LeavesHimDryOutOfIt) {
  Zudoz& z = enter(testing_support::kNewSlot);
  pool(z.x + 100, z.y);
  // Had the pool counted him, five frames of standing would have left 1.25.
  steps(5);
  EXPECT_EQ(z.waterEffectTimer, 0);
}

struct WetEnemyCase {
  const char* name;
  double speed, before, after;
  friend void PrintTo(const WetEnemyCase& c, std::ostream* os) { *os << c.name; }
};

class WetEnemy : public Water, public ::testing::WithParamInterface<WetEnemyCase> {};

// Enemies move themselves by steps, their speed 0: to the water they stand still.
TEST_P(WetEnemy, CountsAnEnemysWetTime) {
  const WetEnemyCase& c = GetParam();
  field();
  pool(0, 0);
  Sli& made = *rt::create<Sli>(160, 160);
  made.speed = c.speed;
  made.waterEffectTimer = c.before;
  const rt::Handle sli = made.handle();
  step();
  // Looked up again by handle, so a Sli that did not outlive the step fails here instead of being
  // read through the old reference.
  ASSERT_NE(rt::get<Sli>(sli), nullptr);
  EXPECT_DOUBLE_EQ(rt::get<Sli>(sli)->waterEffectTimer, c.after);
}

INSTANTIATE_TEST_SUITE_P(Ways, WetEnemy,
                         ::testing::Values(WetEnemyCase{"Standing", 0, 0, 0.25}, WetEnemyCase{"Moving", 1, 0, 2},
                                           WetEnemyCase{"Past20", 1, 19, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Water, LiesOnTheFloorAndBlocksNobody) {
  enter(testing_support::kNewSlot);
  const WaterZoneFloorFX& w = pool(0, 0);
  EXPECT_FALSE(w.solid);
  EXPECT_EQ(w.sprite, rt::sprite("spr_WaterZoneFloorFX"));
  EXPECT_GT(w.depth, 10000) << "behind every prop and walker";
  EXPECT_LT(w.depth, 1000000) << "over the floors";
}

}  // namespace
