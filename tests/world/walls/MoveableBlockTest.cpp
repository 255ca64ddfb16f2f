// The push block: 56 px in 28 frames along the push snapped to an axis, aimed anew by every frame of contact,
// stopped by walls, filling the pit it comes to rest on, and sorting its depth against Zudoz by the behind depth
// of where it was made.
#include <gtest/gtest.h>

#include <set>

#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"
#include "world/walls/Hole.h"
#include "world/walls/MoveableBlock.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kBx = 100, kBy = 100;  // far from where the field makes Zudoz
constexpr int kSlide = 28;

class PushBlock : public PlayerFixture {
 protected:
  MoveableBlock& open() {
    enter(testing_support::kNewSlot);
    return *rt::create<MoveableBlock>(kBx, kBy);
  }
  // A paw's probe over the block in the frame to come, pushing along `direction`.
  static void paw(const MoveableBlock& b, double direction) {
    rt::create<Action>(b.x + 16, b.y + 16)->direction = direction;
  }
  // A swing over the block in the frame to come, its angle `angle`; it goes back to Zudoz at the end of that frame.
  static void strike(const MoveableBlock& b, double angle) { rt::create<Sword>(b.x + 16, b.y + 16)->angle = angle; }
};

TEST_F(PushBlock, RestsAsAWallInOneOfFiveLooks) {
  const MoveableBlock& b = open();
  EXPECT_TRUE(b.is<Wall_Parent>());
  EXPECT_TRUE(b.solid);
  EXPECT_EQ(b.sprite, rt::sprite("spr_MoveableBlock"));
  EXPECT_EQ(b.sprite->frames, 5);
  EXPECT_EQ(b.frameSpeed, 0);
  EXPECT_EQ(b.depthi, 10000 - kBy);
  EXPECT_EQ(b.move, 0);
  EXPECT_EQ(b.distance, 56);
  std::set<int> looks;
  for (int n = 0; n < 40; ++n) looks.insert(rt::create<MoveableBlock>(600, 40.0 * n)->subImage());
  EXPECT_EQ(looks, (std::set<int>{0, 1, 2, 3, 4}));
}

struct PushCase {
  const char* name;
  double direction;
  double dx, dy;  // where 56 px of it take the block
  friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

class PushBlockPush : public PushBlock, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushBlockPush, SlidesFiftySixPixelsInTwentyEightFramesAlongTheNearestAxis) {
  const PushCase& c = GetParam();
  MoveableBlock& b = open();
  paw(b, c.direction);
  step();
  EXPECT_EQ(b.move, 1);
  EXPECT_EQ(b.x, kBx) << "it starts in the next frame";
  for (int frame = 1; frame < kSlide; ++frame) {
    step();
    ASSERT_EQ(b.move, 1) << frame;
    ASSERT_DOUBLE_EQ(b.x, kBx + c.dx * frame / 28) << frame;
    ASSERT_DOUBLE_EQ(b.y, kBy + c.dy * frame / 28) << frame;
  }
  step();
  EXPECT_EQ(b.move, 0) << "its last 2 px in the frame it comes to rest";
  EXPECT_DOUBLE_EQ(b.x, kBx + c.dx);
  EXPECT_DOUBLE_EQ(b.y, kBy + c.dy);
  steps(3);
  EXPECT_DOUBLE_EQ(b.x, kBx + c.dx);
  EXPECT_DOUBLE_EQ(b.y, kBy + c.dy);
  EXPECT_EQ(b.speed, 0);
  EXPECT_EQ(b.distance, 56);
}

// The boundaries go to the axis before them. A paw's direction may be any angle, one below 0 too (his direction
// after a knock-back): it is snapped as the same angle within the circle.
INSTANTIATE_TEST_SUITE_P(
    Directions, PushBlockPush,
    ::testing::Values(PushCase{"Right", 0, 56, 0}, PushCase{"At45Right", 45, 56, 0},
                      PushCase{"At45AndAHalfUp", 45.5, 0, -56}, PushCase{"At135Up", 135, 0, -56},
                      PushCase{"At135AndAHalfLeft", 135.5, -56, 0}, PushCase{"At225Left", 225, -56, 0},
                      PushCase{"At225AndAHalfDown", 225.5, 0, 56}, PushCase{"At315Down", 315, 0, 56},
                      PushCase{"At359AndAHalfRight", 359.5, 56, 0}, PushCase{"BelowZeroDown", -60, 0, 56},
                      PushCase{"PastAWholeTurnUp", 450, 0, -56}),
    [](const auto& p) { return std::string(p.param.name); });

// Struck again in its tenth frame of sliding, it turns there and goes on for the 36 px it has left.
TEST_F(PushBlock, EveryFrameOfContactAimsItAnew) {
  MoveableBlock& b = open();
  paw(b, 0);
  step();
  steps(9);
  strike(b, 90);
  step();
  EXPECT_DOUBLE_EQ(b.x, kBx + 20);
  EXPECT_EQ(b.distance, 36);
  EXPECT_EQ(b.move, 1) << "still the same push";
  steps(18);
  EXPECT_EQ(b.move, 0);
  steps(2);
  EXPECT_DOUBLE_EQ(b.x, kBx + 20);
  EXPECT_DOUBLE_EQ(b.y, kBy - 36);
}

TEST_F(PushBlock, ASwordStrikesItAlongItsAngleAsDoesAPaw) {
  MoveableBlock& b = open();
  strike(b, 270);
  step();
  steps(kSlide + 1);
  EXPECT_DOUBLE_EQ(b.x, kBx);
  EXPECT_DOUBLE_EQ(b.y, kBy + 56);
}

// A wall 20 px away stops it there; the next push, the other way, is a whole 56 px again.
TEST_F(PushBlock, AWallStopsItAndTheNextPushIsWhole) {
  MoveableBlock& b = open();
  wallAt(kBx + 32 + 20, kBy);
  paw(b, 0);
  step();
  steps(kSlide + 2);
  EXPECT_DOUBLE_EQ(b.x, kBx + 20);
  EXPECT_EQ(b.move, 0);
  EXPECT_EQ(b.distance, 56);
  paw(b, 0);
  step();
  steps(3);
  EXPECT_DOUBLE_EQ(b.x, kBx + 20) << "into the wall it does not go";
  paw(b, 180);
  step();
  steps(kSlide + 2);
  EXPECT_DOUBLE_EQ(b.x, kBx + 20 - 56);
}

// Coming to rest on a pit it fills it: both are gone in the frame it stops. Sliding over one and resting beyond
// it leaves the pit as it was.
TEST_F(PushBlock, FillsThePitItComesToRestOn) {
  MoveableBlock& b = open();
  Hole& pit = *rt::create<Hole>(kBx + 56 + 16, kBy + 16);
  paw(b, 0);
  step();
  steps(kSlide - 1);
  ASSERT_TRUE(b.alive()) << "sliding over it";
  ASSERT_TRUE(pit.alive());
  step();
  EXPECT_EQ(rt::count<MoveableBlock>(), 0);
  EXPECT_EQ(rt::count<Hole>(), 0);
}

TEST_F(PushBlock, SlidesOverAPitItDoesNotRestOn) {
  MoveableBlock& b = open();
  rt::create<Hole>(kBx + 30, kBy + 16);
  paw(b, 0);
  step();
  steps(kSlide + 2);
  EXPECT_TRUE(b.alive());
  EXPECT_DOUBLE_EQ(b.x, kBx + 56);
  EXPECT_EQ(rt::count<Hole>(), 1);
}

// Standing by it and facing it, his empty paw pushes it away from him.
TEST_F(PushBlock, HisPawPushesItAway) {
  enter(testing_support::kNewSlot);
  Zudoz& z = zudoz();
  z.direction = 0;
  step();  // his end of frame faces him right
  MoveableBlock& b = *rt::create<MoveableBlock>(z.x + 11, z.y - 16);
  const double from = b.x;
  keyDown({rt::Key::Space});
  keyUp({rt::Key::Space});
  steps(kSlide);
  EXPECT_DOUBLE_EQ(b.x, from + 56);
  EXPECT_EQ(b.move, 0);
}

struct DepthCase {
  const char* name;
  double zudozY;  // against the block's y after its push
  double depth;   // kKeeps: the depth it had
  friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};
constexpr double kKeeps = 12345;

class PushBlockDepth : public PushBlock, public ::testing::WithParamInterface<DepthCase> {};

// Pushed 56 px down, it still takes the behind depth of where it was made.
TEST_P(PushBlockDepth, SortsByTheDepthOfWhereItWasMade) {
  const DepthCase& c = GetParam();
  MoveableBlock& b = open();
  paw(b, 270);
  step();
  steps(kSlide + 1);
  ASSERT_DOUBLE_EQ(b.y, kBy + 56);
  zudoz().y = b.y + c.zudozY;
  b.depth = kKeeps;
  step();
  EXPECT_EQ(b.depth, c.depth);
}

INSTANTIATE_TEST_SUITE_P(Edges, PushBlockDepth,
                         ::testing::Values(DepthCase{"Level", 0, 10000 - kBy}, DepthCase{"Below", 1, 10000 - kBy},
                                           DepthCase{"JustAbove", -1, kKeeps}, DepthCase{"InTheBand", -27, kKeeps},
                                           DepthCase{"AboveTheBand", -28, -2}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
