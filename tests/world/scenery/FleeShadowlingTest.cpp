// The shadow critter: a size and a heading of its own, flight from Zudoz along the line from him to its home,
// and the drift home once he is far, only while it is off its home on both axes.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"
#include "world/scenery/FleeShadowling.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kZx = 400, kZy = 300;  // where the field makes Zudoz

class Shadowling : public PlayerFixture {
 protected:
  Zudoz& open() { return enter(testing_support::kNewSlot); }
};

TEST_F(Shadowling, IsMadeStillWithASizeAndAHeadingOfItsOwn) {
  open();
  double smallest = 1, largest = 0;
  for (int n = 0; n < 200; ++n) {
    const FleeShadowling& s = *rt::create<FleeShadowling>(40, 20.0 * n);
    ASSERT_EQ(s.xScale, s.yScale);
    ASSERT_GE(s.xScale, 0.3);
    ASSERT_LE(s.xScale, 1);
    ASSERT_GE(s.direction, 0);
    ASSERT_LE(s.direction, 359);
    ASSERT_EQ(s.speed, 0);
    ASSERT_EQ(s.depthi, 100000 - 20.0 * n);
    ASSERT_FALSE(s.solid);
    smallest = std::min(smallest, s.xScale);
    largest = std::max(largest, s.xScale);
  }
  EXPECT_LT(smallest, 0.35);
  EXPECT_GT(largest, 0.95);
}

struct FleeCase {
  const char* name;
  double x, y;  // where it is when he comes near; its home is (460, 300), 50 px right of his box
  friend void PrintTo(const FleeCase& c, std::ostream* os) { *os << c.name; }
};

class ShadowlingFlight : public Shadowling, public ::testing::WithParamInterface<FleeCase> {};

// Within 70 px of his box it runs along the line from him to its home, whatever its own place, at its distance
// from him over 20, turned the way it runs, at its own depth.
TEST_P(ShadowlingFlight, FleesAlongTheLineFromHimToItsHome) {
  const FleeCase& c = GetParam();
  open();
  FleeShadowling& s = *rt::create<FleeShadowling>(kZx + 60, kZy);
  s.x = c.x;
  s.y = c.y;
  step();
  EXPECT_DOUBLE_EQ(s.direction, rt::pointDirection(kZx, kZy, kZx + 60, kZy));
  EXPECT_DOUBLE_EQ(s.speed, rt::pointDistance(c.x, c.y, kZx, kZy) / 20);
  EXPECT_EQ(s.angle, s.direction);
  EXPECT_EQ(s.depth, s.depthi);
  EXPECT_NEAR(s.x, c.x + s.speed, 1e-9) << "and it moves";
}

INSTANTIATE_TEST_SUITE_P(Places, ShadowlingFlight,
                         ::testing::Values(FleeCase{"AtHome", kZx + 60, kZy}, FleeCase{"AboveHome", kZx + 70, kZy - 30},
                                           FleeCase{"OnHisOtherSide", kZx - 50, kZy + 10},
                                           FleeCase{"RightByHim", kZx + 12, kZy}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Shadowling, HeadsHomeOnceHeIsFar) {
  Zudoz& z = open();
  FleeShadowling& s = *rt::create<FleeShadowling>(100, 100);
  z.x = 700;
  s.x = 130;
  s.y = 140;
  step();
  EXPECT_DOUBLE_EQ(s.direction, rt::pointDirection(130, 140, 100, 100));
  EXPECT_EQ(s.speed, 1);
  EXPECT_EQ(s.angle, s.direction);
  // Home after 50 frames, then a pixel a frame to and fro about it.
  steps(49);
  for (int frame = 0; frame < 100; ++frame) {
    step();
    ASSERT_LE(rt::pointDistance(s.x, s.y, 100, 100), 1 + 1e-6) << frame;
  }
}

struct KeepCase {
  const char* name;
  double zx;    // where he stands, level with it
  double x, y;  // where it is; its home is (100, 300)
  friend void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }
};

class ShadowlingKeeps : public Shadowling, public ::testing::WithParamInterface<KeepCase> {};

// Between the rings, or level with its home on one axis, it keeps going as it went.
TEST_P(ShadowlingKeeps, ItsMotion) {
  const KeepCase& c = GetParam();
  Zudoz& z = open();
  FleeShadowling& s = *rt::create<FleeShadowling>(100, kZy);
  z.x = c.zx;
  s.x = c.x;
  s.y = c.y;
  s.direction = 30;
  s.speed = 0.7;
  step();
  EXPECT_EQ(s.direction, 30);
  EXPECT_EQ(s.speed, 0.7);
  EXPECT_EQ(s.angle, 30);
}

INSTANTIATE_TEST_SUITE_P(Places, ShadowlingKeeps,
                         ::testing::Values(KeepCase{"BetweenTheRings", 100 + 10 + 120, 110, kZy + 20},
                                           KeepCase{"LevelWithHome", 700, 140, kZy},
                                           KeepCase{"AboveHome", 700, 100, kZy - 40}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
