// The props that sort their depth against Zudoz: every row of the rule at its edges, the small tree that sorts
// after he has moved, and the see-through tree.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/player/PlayerFixture.h"
#include "world/scenery/SortedProps.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kPx = 160, kPy = 200;
constexpr double kKeeps = 12345;  // a depth the prop had, kept where neither test holds

struct SortCase {
  const char* type;
  double above;  // how far the prop's y lies below his: his y is the prop's y less this
  double depth;  // with Zudoz at depth 0
  friend void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.type << ", its y " << c.above << " px below his";
  }
};

class SortedProps : public PlayerFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortedProps, TakeTheirDepthByHisY) {
  const SortCase& c = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  ASSERT_EQ(z.depth, 0);
  rt::Instance& prop = *rt::world().create(*rt::Types::find(c.type), kPx, kPy);
  z.y = kPy - c.above;
  prop.depth = kKeeps;
  step();
  EXPECT_EQ(prop.depth, c.depth);
}

constexpr double kBehind = 10000 - kPy, kFarBehind = 100000 - kPy;

INSTANTIATE_TEST_SUITE_P(
    Rows, SortedProps,
    ::testing::Values(
        // Fence: behind him while he stands below it; from level with it up, it stands in front of him.
        SortCase{"Fence", -1, kBehind}, SortCase{"Fence", 0, -2}, SortCase{"Fence", 1, -2},
        // WoodTrees and DeadSign: a 4 px band in which the depth stays.
        SortCase{"WoodTrees", 0, kBehind}, SortCase{"WoodTrees", 1, kKeeps}, SortCase{"WoodTrees", 3, kKeeps},
        SortCase{"WoodTrees", 4, -2}, SortCase{"DeadSign", 0, kBehind}, SortCase{"DeadSign", 3.5, kKeeps},
        SortCase{"DeadSign", 4, -2},
        // CaveRock: a 28 px band.
        SortCase{"CaveRock", -5, kBehind}, SortCase{"CaveRock", 0, kBehind}, SortCase{"CaveRock", 1, kKeeps},
        SortCase{"CaveRock", 27, kKeeps}, SortCase{"CaveRock", 28, -2},
        // PrinceStatue: just behind him, in front from level up.
        SortCase{"PrinceStatue", -1, 0.5}, SortCase{"PrinceStatue", 0, -2}, SortCase{"PrinceStatue", 1, -2},
        // Trees_s: in front only from 3 px above; both tests hold within 3 px, and the second wins.
        SortCase{"Trees_s", 3, -5}, SortCase{"Trees_s", 2, 4}, SortCase{"Trees_s", 0, 4}, SortCase{"Trees_s", -3, 4},
        SortCase{"Trees_s", -40, 4},
        // Trees_m: likewise, its behind depth far behind.
        SortCase{"Trees_m", 3, -5}, SortCase{"Trees_m", 2, kFarBehind}, SortCase{"Trees_m", -3, kFarBehind}),
    [](const auto& p) {
      const double a = p.param.above;
      return std::string(p.param.type) + (a < 0 ? "Below" : "Above") + std::to_string(static_cast<int>(std::fabs(a))) +
             (a != std::floor(a) ? "AndAHalf" : "");
    });

class SortedPropTiming : public PlayerFixture {};

// Trees_s sorts at the end of the frame, Trees_m in its own frame: with him walking down across the line, they
// see him on either side of it.
TEST_F(SortedPropTiming, TheSmallTreeSortsAfterHeHasMoved) {
  Zudoz& z = enter(testing_support::kNewSlot);
  const rt::Instance& small = *rt::create<Trees_s>(kPx, kPy);
  const rt::Instance& medium = *rt::create<Trees_m>(kPx + 100, kPy);
  z.y = kPy - 6;
  z.direction = 270;
  z.speed = 5;  // 5 less a free knob's 0.8643: 4.1357 px down in the frame
  step();
  EXPECT_NEAR(z.y, kPy - 1.8643, 1e-9);
  EXPECT_EQ(medium.depth, -5) << "in its own frame he still stood 6 px above it";
  EXPECT_EQ(small.depth, 4) << "at the end of the frame he stood within 3 px";
}

struct SeeThroughCase {
  const char* name;
  double dx, dy;  // where he stands from the tree's foot
  double opacity;
  friend void PrintTo(const SeeThroughCase& c, std::ostream* os) { *os << c.name; }
};

class SeeThroughTree : public PlayerFixture, public ::testing::WithParamInterface<SeeThroughCase> {};

// Hidden behind the crown (more than 55 px above the foot, within 200 px of it), the tree thins out the nearer he
// is: its opacity is his distance over 200.
TEST_P(SeeThroughTree, ThinsOutOverHim) {
  const SeeThroughCase& c = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  const rt::Instance& tree = *rt::create<WoodTrees>(kPx, kPy);
  z.x = kPx + c.dx;
  z.y = kPy + c.dy;
  step();
  EXPECT_DOUBLE_EQ(tree.opacity, c.opacity);
}

INSTANTIATE_TEST_SUITE_P(Places, SeeThroughTree,
                         ::testing::Values(SeeThroughCase{"Hidden", 80, -60, 0.5},
                                           SeeThroughCase{"NotHighEnough", std::sqrt(100.0 * 100 - 50 * 50), -50, 1},
                                           SeeThroughCase{"JustHighEnough", 0, -56, 56.0 / 200},
                                           SeeThroughCase{"At55", 0, -55, 1}, SeeThroughCase{"TooFar", 0, -200, 1},
                                           SeeThroughCase{"Below", 30, 40, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SeeThroughTree, ComesBackWhenHeLeaves) {
  Zudoz& z = enter(testing_support::kNewSlot);
  const rt::Instance& tree = *rt::create<WoodTrees>(kPx, kPy);
  z.x = kPx;
  z.y = kPy - 100;
  step();
  EXPECT_DOUBLE_EQ(tree.opacity, 0.5);
  z.y = kPy + 20;
  step();
  EXPECT_EQ(tree.opacity, 1);
}

}  // namespace
