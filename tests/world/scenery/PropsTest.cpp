// The props: their looks, depths and solidity by the family's table, the large bush's crown, the flames they
// smother and the flag's wandering flutter.
#include <gtest/gtest.h>

#include <set>

#include "player/effects/Flame_small.h"
#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"
#include "world/scenery/Props.h"
#include "world/scenery/SortedProps.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kPx = 160, kPy = 200;  // far from where the field makes Zudoz, (400, 300)

class Props : public PlayerFixture {
 protected:
  void open() { enter(testing_support::kNewSlot); }
  static Prop& make(const char* type, double x = kPx, double y = kPy) {
    return static_cast<Prop&>(*rt::world().create(*rt::Types::find(type), x, y));
  }
};

struct LookCase {
  const char* type;
  const char* sprite;
  int looks;
  bool solid;
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.type; }
};

class PropLooks : public Props, public ::testing::WithParamInterface<LookCase> {};

// One of its looks drawn at random when it is made, never animated; solid where a player expects to be stopped.
TEST_P(PropLooks, ShowOneOfTheirLooksAndStandInTheWayOrNot) {
  const LookCase& c = GetParam();
  open();
  std::set<int> looks;
  for (int n = 0; n < 80; ++n) {
    const Prop& p = make(c.type, kPx, 40.0 * n);
    ASSERT_EQ(p.sprite, rt::sprite(c.sprite));
    ASSERT_EQ(p.solid, c.solid);
    if (!p.is<RedFlag>()) {
      ASSERT_EQ(p.frameSpeed, 0);
    }
    looks.insert(p.subImage());
  }
  EXPECT_EQ(static_cast<int>(looks.size()), c.looks);
  EXPECT_EQ(*looks.rbegin(), c.looks - 1);
  EXPECT_GE(rt::sprite(c.sprite)->frames, c.looks);
}

INSTANTIATE_TEST_SUITE_P(
    Members, PropLooks,
    ::testing::Values(LookCase{"D_Block", "spr_D_Block", 5, true}, LookCase{"Bush_S", "spr_Bush_S", 1, true},
                      LookCase{"Bush_L", "spr_Bush_L", 1, true}, LookCase{"Bush_L_Top", "spr_Bush_L_Top", 1, false},
                      LookCase{"Flagpole", "spr_Flagpole", 1, true}, LookCase{"RedFlag", "spr_RedFlag", 1, false},
                      LookCase{"BlackSquare", "spr_BlackSquare", 1, false},
                      LookCase{"Dungeon_Wall_U", "spr_Dungeon_Wall_U", 1, false},
                      LookCase{"Fence", "spr_Fence", 5, true}, LookCase{"WoodTrees", "spr_WoodTrees", 9, true},
                      LookCase{"CaveRock", "spr_CaveRock", 10, true}, LookCase{"DeadSign", "spr_DeadSign", 1, true},
                      LookCase{"PrinceStatue", "spr_PrinceStatue", 1, true},
                      LookCase{"Trees_s", "spr_Trees_s", 1, true}, LookCase{"Trees_m", "spr_Trees_m", 1, true}),
    [](const auto& p) { return std::string(p.param.type); });

struct DepthCase {
  const char* type;
  double depth;  // at creation, and from then on for the props of a fixed depth
  friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.type; }
};

class PropDepths : public Props, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(PropDepths, StartAtTheirDepth) {
  const DepthCase& c = GetParam();
  open();
  const Prop& p = make(c.type);
  EXPECT_EQ(p.depth, c.depth);
}

INSTANTIATE_TEST_SUITE_P(Members, PropDepths,
                         ::testing::Values(DepthCase{"D_Block", 10000 - kPy}, DepthCase{"Bush_S", 10001 - kPy},
                                           DepthCase{"Bush_L", 1}, DepthCase{"Bush_L_Top", 10000 - kPy},
                                           DepthCase{"Flagpole", 1}, DepthCase{"RedFlag", -2},
                                           DepthCase{"BlackSquare", -10}, DepthCase{"Dungeon_Wall_U", -3},
                                           // The sorted props until they first decide: their behind depths.
                                           DepthCase{"Fence", 10000 - kPy}, DepthCase{"WoodTrees", 10000 - kPy},
                                           DepthCase{"CaveRock", 10000 - kPy}, DepthCase{"DeadSign", 10000 - kPy},
                                           DepthCase{"PrinceStatue", 0.5}, DepthCase{"Trees_s", 4},
                                           DepthCase{"Trees_m", 100000 - kPy}),
                         [](const auto& p) { return std::string(p.param.type); });

TEST_F(Props, ALargeBushMakesItsCrownOverHim) {
  open();
  const Prop& bush = make("Bush_L");
  const Bush_L_Top* top = rt::first<Bush_L_Top>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->x, kPx);
  EXPECT_EQ(top->y, kPy - 56);
  EXPECT_EQ(top->depth, bush.depth - 3);
  EXPECT_EQ(top->depth, -2);
}

// Walking into a solid prop stops him as a wall does (and he slides along it); one he walks through does not.
TEST_F(Props, SolidOnesStopHim) {
  struct Case {
    const char* type;
    bool stops;
  };
  for (const Case c : {Case{"Fence", true}, Case{"Bush_L_Top", false}}) {
    open();
    Zudoz& z = zudoz();
    const double from = z.x;
    make(c.type, z.x + 10 + 16 + 3, z.y + 20);  // its foot just right of his
    z.direction = 0;
    z.speed = 6;
    step();
    if (c.stops)
      EXPECT_LE(z.x, from) << c.type;
    else
      EXPECT_GT(z.x, from + 5) << c.type;
  }
}

struct SmotherCase {
  const char* type;
  double rate;
  friend void PrintTo(const SmotherCase& c, std::ostream* os) { *os << c.type; }
};

class PropSmother : public Props, public ::testing::WithParamInterface<SmotherCase> {};

// A fresh flame loses its own 0.5 and the prop's share in each frame it touches the prop's foot.
TEST_P(PropSmother, FlamesThatTouchThemLoseTheirShare) {
  const SmotherCase& c = GetParam();
  open();
  const Prop& p = make(c.type);
  const rt::Sprite& s = *p.sprite;
  Flame_small& flame = *rt::create<Flame_small>(p.x - s.xOrigin + (s.boxLeft + s.boxRight) / 2,
                                                p.y - s.yOrigin + (s.boxTop + s.boxBottom) / 2);
  step();
  EXPECT_DOUBLE_EQ(flame.counter, 15 - 0.5 - c.rate);
}

INSTANTIATE_TEST_SUITE_P(Members, PropSmother,
                         ::testing::Values(SmotherCase{"BlackSquare", 10}, SmotherCase{"Dungeon_Wall_U", 1},
                                           SmotherCase{"Trees_s", 10}, SmotherCase{"Trees_m", 10},
                                           SmotherCase{"Fence", 0}, SmotherCase{"D_Block", 0}),
                         [](const auto& p) { return std::string(p.param.type); });

// An enemy's flame in the coping for its whole life is gone after 10 frames instead of 29.
TEST_F(Props, TheCopingShortensAFlamesLife) {
  for (const bool coping : {true, false}) {
    open();
    if (coping) make("Dungeon_Wall_U", kPx, kPy);
    const rt::Handle flame = rt::create<Flame_small>(kPx + 16, kPy + 24)->handle();
    int frames = 0;
    while (rt::get<Flame_small>(flame) && frames < 100) {
      step();
      ++frames;
    }
    EXPECT_EQ(frames, coping ? 10 : 29);
  }
}

class Flag : public Props {
 protected:
  RedFlag& flag() {
    open();
    return static_cast<RedFlag&>(make("RedFlag"));
  }
};

// It starts at 0.25 and wanders by up to 0.02 a frame; near a standstill it is given a push.
TEST_F(Flag, FluttersAtAWanderingSpeed) {
  RedFlag& f = flag();
  EXPECT_EQ(f.frameSpeed, 0.25);
  step();
  EXPECT_NEAR(f.frameSpeed, 0.25, 0.02);
  EXPECT_NE(f.frameSpeed, 0.25);
  f.frameSpeed = 0.04;
  step();
  EXPECT_GE(f.frameSpeed, 0.04);
  EXPECT_LE(f.frameSpeed, 0.04 + 0.02 + 0.06);
  for (int frame = 0; frame < 2000; ++frame) {
    step();
    ASSERT_GT(f.frameSpeed, 0.03) << frame;
  }
}

// Once it has drifted up to 0.8 it keeps that speed for the rest of the room.
TEST_F(Flag, FreezesOnceItReachesItsTopSpeed) {
  RedFlag& f = flag();
  f.frameSpeed = 0.795;
  int frames = 0;
  while (f.frameSpeed < 0.8 && frames < 100000) {
    step();
    ++frames;
  }
  ASSERT_GE(f.frameSpeed, 0.8);
  const double top = f.frameSpeed;
  steps(300);
  EXPECT_EQ(f.frameSpeed, top);
}

}  // namespace
