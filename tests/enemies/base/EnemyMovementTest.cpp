// The shared walk of the enemies on the plain Sli and its kin: the hop cycle by its length, the turn timer and
// its pause while Zudoz is seen, the rebound jump by the speed of the moment, the side-step at a wall, the
// close-in step of those that have it, the plain chase of the Pil_Brown, the dash by facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/sli/Slis.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "tests/enemies/EnemyFixture.h"
#include "tests/support/ParamNames.h"

namespace {

using testing_support::EnemyFixture;

class EnemyMovement : public EnemyFixture {};

// --- The hop cycle ---

struct HopCase {
  double moveTimerMax;
  int moving, cycle;  // moving frames at the end of each cycle of this many frames
  friend void PrintTo(const HopCase& c, std::ostream* os) {
    *os << "move timer " << c.moveTimerMax << ", moving " << c.moving << " of " << c.cycle;
  }
};

class HopCycle : public EnemyMovement, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopCycle, MovesOnTheLastFramesOfEachCycle) {
  const HopCase& c = GetParam();
  field();
  // Far from Zudoz, so it roams at its own speed; the turn timer never runs out.
  Sli& sli = make<Sli>(kZudozX - 300, kZudozY);
  sli.moveTimerMax = sli.moveTimer = c.moveTimerMax;
  sli.myDirectionTurnTimer = sli.myDirectionTurnTimerMax = 1e9;
  sli.myDirection = 180;
  std::vector<bool> moved;
  for (int frame = 0; frame < 3 * c.cycle; ++frame) {
    const double before = sli.x;
    step();
    moved.push_back(!rt::realEq(sli.x, before));
    if (moved.back()) {
      EXPECT_DOUBLE_EQ(before - sli.x, sli.maxSpeed) << "frame " << frame + 1;
    }
  }
  for (int frame = 0; frame < 3 * c.cycle; ++frame)
    EXPECT_EQ(moved[frame], frame % c.cycle >= c.cycle - c.moving) << "frame " << frame + 1;
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, HopCycle,
                         ::testing::Values(HopCase{3, 1, 2}, HopCase{4, 1, 3}, HopCase{10, 3, 9}, HopCase{12, 4, 11},
                                           HopCase{20, 7, 19}, HopCase{25, 9, 24}));

TEST_F(EnemyMovement, AHopIntoAWallStaysWhereItIs) {
  field();
  Sli& sli = make<Sli>(kZudozX - 300, kZudozY);
  sli.myDirectionTurnTimer = 1e9;
  sli.myDirection = 180;
  wallAt(sli.x - 14 - 32, sli.y - 16);  // its box ends 11 px left of it: the next hop would enter the wall
  const double x = sli.x;
  for (int frame = 0; frame < 20; ++frame) step();
  EXPECT_EQ(sli.x, x);
}

// --- The turn timer ---

struct TurnCase {
  double turnTimerMax;
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << "turn timer " << c.turnTimerMax; }
};

class TurnTimer : public EnemyMovement, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTimer, TurnsEveryPeriodUnseenAndStandsStillWhileHeIsSeen) {
  const double max = GetParam().turnTimerMax;
  field();
  Sli& unseen = still<Sli>(kZudozX - 300, kZudozY);
  unseen.myDirectionTurnTimerMax = unseen.myDirectionTurnTimer = max;
  std::vector<int> turns;
  for (int frame = 1; frame <= 3 * static_cast<int>(max); ++frame) {
    const double before = unseen.myDirectionTurnTimer;
    step();
    if (unseen.myDirectionTurnTimer > before) turns.push_back(frame);
  }
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(turns[0], max - 1);
  for (std::size_t n = 1; n < turns.size(); ++n) EXPECT_EQ(turns[n] - turns[n - 1], max - 1);

  // Seen: the timer holds wherever it stands.
  Sli& seeing = make<Sli>(kZudozX - 80, kZudozY + 18);
  seeing.canMove = 0;
  seeing.canDash = 0;
  seeing.myDirectionTurnTimerMax = seeing.myDirectionTurnTimer = max;
  step();  // its first frame still counts, as it had not seen him before
  EXPECT_EQ(seeing.seeingZudoz, 1);
  for (int frame = 0; frame < 2 * max; ++frame) step();
  EXPECT_EQ(seeing.seeingZudoz, 1);
  EXPECT_EQ(seeing.myDirectionTurnTimer, max - 1);
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, TurnTimer, ::testing::Values(TurnCase{75}, TurnCase{55}, TurnCase{25}));

// --- The rebound jump ---

struct ReboundCase {
  const char* member;
  bool seen;
  double distance;  // twice the speed of the moment plus 25
  friend void PrintTo(const ReboundCase& c, std::ostream* os) {
    *os << c.member << (c.seen ? " seeing him" : " not seeing him") << ", " << c.distance << " px";
  }
};

class ReboundJump : public EnemyMovement, public ::testing::WithParamInterface<ReboundCase> {};

TEST_P(ReboundJump, JumpsBackByTwiceTheSpeedOfTheMomentAndForgetsTheRequest) {
  const ReboundCase& c = GetParam();
  field();
  // Level with his aim and 80 px to his right (within sight, out of dash reach), or far away; facing him.
  const double x = kZudozX + (c.seen ? 80 : 400), y = kZudozY + 18;
  EnemyParent& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(c.member), x, y));
  e.myDirection = 180;
  e.canDash = 0;
  e.moveTimer = e.moveTimerMax;  // no hop step in this frame
  e.rebound = 1;
  step();
  EXPECT_EQ(e.seeingZudoz, c.seen ? 1 : 0);
  EXPECT_EQ(e.myDirection, 180);
  EXPECT_DOUBLE_EQ(e.x - x, c.distance);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.rebound, 0);
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, ReboundJump,
                         ::testing::Values(ReboundCase{"Sli", false, 32}, ReboundCase{"Sli", true, 40},
                                           ReboundCase{"HardSli", false, 36}, ReboundCase{"HardSli", true, 44},
                                           ReboundCase{"PureSli", true, 2 * 10.39 + 25}));

TEST_F(EnemyMovement, AHopAndAReboundInOneFrameHopFirstThenJumpBack) {
  field();
  Sli& sli = make<Sli>(kZudozX - 300, kZudozY);
  sli.myDirection = 180;
  sli.moveTimer = 2;  // this frame's hop moves
  sli.rebound = 1;
  const double x = sli.x;
  step();
  EXPECT_DOUBLE_EQ(sli.x, x - 3.5 + 32);
}

TEST_F(EnemyMovement, ABlockedReboundIsDroppedNotKept) {
  field();
  Sli& sli = make<Sli>(kZudozX - 300, kZudozY);
  sli.myDirection = 180;
  sli.moveTimer = sli.moveTimerMax;
  wallAt(sli.x + 20, sli.y - 16);  // in the way of the jump to the right
  sli.rebound = 1;
  step();
  EXPECT_EQ(sli.x, kZudozX - 300);
  EXPECT_EQ(sli.rebound, 0);
  sli.moveTimer = sli.moveTimerMax;
  step();
  EXPECT_EQ(sli.x, kZudozX - 300) << "the request is not carried over";
}

// --- Chasing ---

TEST_F(EnemyMovement, ASliBlockedOnTheWayDownSideStepsTowardHisSideOnlyPastTheMargin) {
  for (const double off : {-10.0, -2.0, 2.0, 10.0}) {
    field();
    // Zudoz 60 px below the Sli (his aim lower still), offset on x by `off`; a wall just under the Sli.
    Sli& sli = make<Sli>(kZudozX - off, kZudozY - 60);
    sli.canMove = 0;
    sli.canDash = 0;
    sli.myDirection = 90;
    wallAt(sli.x - 16, sli.y + 2);
    step();
    const double expected = off > 3 ? 0 : off < -3 ? 180 : 90;
    EXPECT_EQ(sli.myDirection, expected) << "Zudoz " << off << " px to the right";
  }
}

// --- The close-in step ---

struct CloseInCase {
  const char* member;
  double gap;  // px from his box to the enemy's position
  double step;
  friend void PrintTo(const CloseInCase& c, std::ostream* os) { *os << "gap " << c.gap << ", step " << c.step; }
};

class CloseIn : public EnemyMovement, public ::testing::WithParamInterface<CloseInCase> {};

TEST_P(CloseIn, TakesAHalfSpeedStepTowardHimWithinEighteenPixels) {
  const CloseInCase& c = GetParam();
  Zudoz& z = field();
  const double right = rt::boundsOf(rt::maskOf(z)).right;
  auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(c.member), right + c.gap, z.y));
  e.canMove = 0;
  e.canDash = 0;
  e.canHurtOnTouch = 0;
  const double x = e.x;
  step();
  ASSERT_EQ(e.seeingZudoz, 1);
  EXPECT_DOUBLE_EQ(x - e.x, c.step);
  EXPECT_EQ(e.y, z.y);
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, CloseIn,
                         ::testing::Values(CloseInCase{"Sli", 10, (3.5 + 4) / 2}, CloseInCase{"Sli", 18, (3.5 + 4) / 2},
                                           CloseInCase{"Sli", 19, 0}, CloseInCase{"Sli", 40, 0},
                                           CloseInCase{"Igel", 10, (7 + 4) / 2.0}, CloseInCase{"ToxicPil", 10, 0},
                                           CloseInCase{"Pil_Brown", 5, 0}));

// --- The plain chase ---

struct PlainCase {
  double dx, dy;  // where he stands from the Pil_Brown
  double facing;  // 0 kept: it faced right before
  friend void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << "he stands (" << c.dx << ", " << c.dy << ") from it";
  }
};

class PlainChase : public EnemyMovement, public ::testing::WithParamInterface<PlainCase> {};

// Two px off an axis, without an aim below him, down and up before right and left.
TEST_P(PlainChase, TurnsAlongTheFirstAxisHeIsTwoPixelsOff) {
  const PlainCase& c = GetParam();
  Zudoz& z = field();
  auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find("Pil_Brown"), z.x - c.dx, z.y - c.dy));
  e.canMove = 0;
  e.myDirection = 0;
  step();
  ASSERT_EQ(e.seeingZudoz, 1);
  EXPECT_EQ(e.myDirection, c.facing);
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, PlainChase,
                         ::testing::Values(PlainCase{30, 2.5, 270}, PlainCase{30, -2.5, 90}, PlainCase{-30, 2, 180},
                                           PlainCase{-30, 1, 180}, PlainCase{2, -1.5, 0}, PlainCase{-2.5, 0, 180}),
                         [](const auto& p) {
                           return "HeIs" + testing_support::numberName(p.param.dx) + "By" +
                                  testing_support::numberName(p.param.dy) + "Off";
                         });

TEST_F(EnemyMovement, APlainChaserStaysPressedAgainstAWallWhereASideStepperGoesRound) {
  for (const char* member : {"Pil_Brown", "ToxicPil"}) {
    Zudoz& z = field();
    // He is 60 px below and 10 px to the right, a wall under it.
    auto& e = static_cast<EnemyParent&>(*world_->create(*rt::Types::find(member), z.x - 10, z.y - 60));
    e.canMove = 0;
    e.myDirection = 90;
    wallAt(e.x - 16, e.y + 2);
    step();
    EXPECT_EQ(e.myDirection, std::string(member) == "Pil_Brown" ? 270 : 0) << member;
  }
}

// --- The dash ---

struct DashCase {
  const char* member;
  double length;
  double facing;
  double zudozDx, zudozDy;  // where he stands from the Sli, within half its sight
  friend void PrintTo(const DashCase& c, std::ostream* os) {
    *os << c.member << " facing " << c.facing << ", Zudoz at (" << c.zudozDx << ", " << c.zudozDy << ")";
  }
};

class Dash : public EnemyMovement, public ::testing::WithParamInterface<DashCase> {};

TEST_P(Dash, JumpsItsLengthUpLeftAndDownAndUpToItToTheRight) {
  const DashCase& c = GetParam();
  std::vector<double> lengths;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    enter(testing_support::kNewSlot, kFieldRoom, seed);
    master().myPlaythrough = 1;
    auto& sli = static_cast<EnemyParent&>(
        *world_->create(*rt::Types::find(c.member), kZudozX - c.zudozDx, kZudozY - c.zudozDy));
    sli.myDirection = c.facing;
    sli.moveTimer = sli.moveTimerMax;
    const double x = sli.x, y = sli.y;
    step();
    ASSERT_EQ(sli.myDirection, c.facing);
    EXPECT_EQ(sli.dashTimer, 39);
    lengths.push_back(std::hypot(sli.x - x, sli.y - y));
  }
  for (const double l : lengths) {
    EXPECT_GE(l, 0);
    EXPECT_LE(l, c.length);
    EXPECT_EQ(l, std::floor(l)) << "whole pixels";
    if (c.facing != 0) {
      EXPECT_EQ(l, c.length);
    }
  }
  if (c.facing == 0) {
    EXPECT_LT(*std::min_element(lengths.begin(), lengths.end()), c.length) << "right: short of it";
  }
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, Dash,
                         ::testing::Values(DashCase{"Sli", 20, 0, 45, -18}, DashCase{"Sli", 20, 90, 0, -60},
                                           DashCase{"Sli", 20, 180, -45, -18}, DashCase{"Sli", 20, 270, 0, 45},
                                           DashCase{"HardSli", 25, 180, -60, -18},
                                           DashCase{"PureSli", 15, 180, -70, -18}));

// A room file may give a dash any length: to the right it still lands a whole number of pixels short of it.
TEST_F(EnemyMovement, ADashOfAnyLengthLandsWholePixelsShortOfIt) {
  for (const double length : {1e300, 9.3e18, 5e15}) {
    SCOPED_TRACE(length);
    field();
    Sli& sli = make<Sli>(kZudozX - 45, kZudozY + 18);
    sli.myDirection = 0;
    sli.moveTimer = sli.moveTimerMax;
    sli.dashDistance = length;
    const double x = sli.x;
    step();
    EXPECT_EQ(sli.dashTimer, 39);
    EXPECT_GE(sli.x - x, 0);
    EXPECT_LE(sli.x - x, length);
    EXPECT_EQ(sli.x - x, std::floor(sli.x - x));
  }
}

TEST_F(EnemyMovement, ABlockedDashMovesNothingAndStillRestsForty) {
  field();
  Sli& sli = make<Sli>(kZudozX - 45, kZudozY + 18);
  sli.myDirection = 0;
  sli.moveTimer = sli.moveTimerMax;
  wallAt(sli.x + 8, sli.y - 16);
  const double x = sli.x;
  step();
  EXPECT_EQ(sli.x, x);
  EXPECT_EQ(sli.dashTimer, 39);
}

}  // namespace
