// The pit: its state by Zudoz's distance and his hurt countdown, the fall that costs him half his hearts and
// puts him back at his safe spot, and the look of each state.
#include <gtest/gtest.h>

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/ParamNames.h"
#include "world/walls/Hole.h"

namespace {

using testing_support::PlayerFixture;

constexpr double kX = 400, kY = 300;  // where the field makes Zudoz

class Pit : public PlayerFixture {
 protected:
  Zudoz& open() { return enter(testing_support::kNewSlot); }
};

struct StateCase {
  const char* name;
  double distance, hitTimer;
  bool openBefore, openAfter;
  friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }
};

class PitState : public Pit, public ::testing::WithParamInterface<StateCase> {};

// The pit's own rule, alone: Zudoz to its right at the distance.
TEST_P(PitState, FollowsHisDistanceAndHisHurt) {
  const StateCase& c = GetParam();
  Zudoz& z = open();
  Hole& pit = *rt::create<Hole>(kX - c.distance, kY);
  pit.setOpen(c.openBefore);
  z.hitTimer = c.hitTimer;
  pit.onEndFrame();
  EXPECT_EQ(pit.isOpen(), c.openAfter);
  EXPECT_EQ(pit.solid, !c.openAfter) << "closed is solid";
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PitState,
    ::testing::Values(StateCase{"OpensWithin75", 74, 0, false, true}, StateCase{"NotAt75", 75, 0, false, false},
                      StateCase{"NotWhileHeIsHurt", 74, 8.75, false, false},
                      StateCase{"StaysOpenWhileHeIsHurt", 10, 8.75, true, true},
                      StateCase{"KeepsClosedAt77", 77, 0, false, false}, StateCase{"KeepsOpenAt77", 77, 0, true, true},
                      StateCase{"KeepsOpenAt80", 80, 0, true, true}, StateCase{"ClosesBeyond80", 81, 0, true, false},
                      StateCase{"StaysClosedBeyond80", 81, 0, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Pit, IsClosedBehindHimAndStillWithoutAZudoz) {
  open();
  Hole& pit = *rt::create<Hole>(100, 120);
  EXPECT_TRUE(pit.solid) << "closed until it first decides";
  EXPECT_EQ(pit.depth, 10000 - 120);
  EXPECT_EQ(pit.frameSpeed, 0);
  EXPECT_EQ(pit.sprite, rt::sprite("spr_Hole"));
  zudoz().destroy();
  pit.setOpen(true);
  step();
  EXPECT_TRUE(pit.isOpen()) << "nobody to close it for";
}

struct FallCase {
  double hearts, left;
  friend void PrintTo(const FallCase& c, std::ostream* os) { *os << c.hearts << " hearts, " << c.left << " left"; }
};

class PitFall : public Pit, public ::testing::WithParamInterface<FallCase> {};

// Stepped onto the middle, he is back at his safe spot with half his hearts, hurt for the pit's 10 (8.75 at the
// end of that frame), and falling (a 200th gone by then).
TEST_P(PitFall, SwallowsHimAndPutsHimBackAtHisSafeSpot) {
  const FallCase& c = GetParam();
  Zudoz& z = open();
  step();
  ASSERT_EQ(z.saveX, kX);
  Hole& pit = *rt::create<Hole>(kX + 200, kY);
  z.curHearts = c.hearts;
  z.x = pit.x;
  z.y = pit.y;
  step();
  EXPECT_EQ(z.x, kX);
  EXPECT_EQ(z.y, kY);
  EXPECT_DOUBLE_EQ(z.curHearts, c.left);
  EXPECT_DOUBLE_EQ(z.hitTimer, 10 - 1.25);
  EXPECT_DOUBLE_EQ(z.fall, 1 - 0.005);
  EXPECT_EQ(z.sprite, rt::sprite("spr_ZudozFall"));
  EXPECT_TRUE(rt::realEq(z.dead, 0)) << "a fall alone does not kill";
  EXPECT_TRUE(pit.alive());
}

INSTANTIATE_TEST_SUITE_P(Hearts, PitFall, ::testing::Values(FallCase{3, 1.5}, FallCase{0.5, 0.25}, FallCase{7, 3.5}),
                         [](const auto& p) { return "From" + testing_support::numberName(p.param.hearts); });

// Overlapping the rim, 14 px from the middle: he does not fall, and the touch alone opens the pit (his own rule
// of the pits round him is out of the way while he lies dead, and his hurt keeps the pit's rule from acting).
TEST_F(Pit, TheRimOpensButDoesNotSwallow) {
  Zudoz& z = open();
  Hole& pit = *rt::create<Hole>(kX + 24, kY + 8);
  z.hitTimer = 5;
  step();
  EXPECT_EQ(z.x, kX);
  EXPECT_EQ(z.y, kY);
  EXPECT_EQ(z.curHearts, 3);
  EXPECT_EQ(z.fall, 0);
  pit.setOpen(false);
  z.dead = 1;
  step();
  EXPECT_TRUE(pit.isOpen());
  EXPECT_EQ(z.x, kX);
}

}  // namespace
