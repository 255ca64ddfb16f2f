// How Zudoz moves: the movement keys' steps and motion, alone and together, what stops them, touch steering by
// the knob's offset with its stamina rules and wall turns, knock-backs, and the stuck rule inside walls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"

namespace {

using rt::Key;
using testing_support::PlayerFixture;

constexpr double kMotion = 6 - 0.8643;  // a held key's speed after the free knob's decay
constexpr double kX = 400, kY = 300;    // where the new slot puts him

class ZudozMovement : public PlayerFixture {
 protected:
  Zudoz& open() { return enter(testing_support::kNewSlot); }
};

struct HeldKeys {
  const char* name;
  std::vector<Key> keys;
  double dx, dy;  // per frame
  double direction;
  friend void PrintTo(const HeldKeys& c, std::ostream* os) { *os << c.name; }
};

class ZudozKeys : public ZudozMovement, public ::testing::WithParamInterface<HeldKeys> {};

TEST_P(ZudozKeys, EachFrameStepsAndMovesOnAndCostsNoStamina) {
  const HeldKeys& c = GetParam();
  Zudoz& z = open();
  std::vector<rt::InputEvent> down;
  for (Key k : c.keys) down.push_back({rt::InputEvent::Kind::KeyDown, k});
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    const double x0 = z.x, y0 = z.y;
    step(frame == 1 ? down : std::vector<rt::InputEvent>{});
    EXPECT_NEAR(z.x - x0, c.dx, 1e-9);
    EXPECT_NEAR(z.y - y0, c.dy, 1e-9);
    EXPECT_EQ(z.direction, c.direction);
    EXPECT_EQ(z.keyboardmove, 1);
    EXPECT_EQ(z.curStamina, 100);
  }
  std::vector<rt::InputEvent> up;
  for (Key k : c.keys) up.push_back({rt::InputEvent::Kind::KeyUp, k});
  step(up);
  EXPECT_EQ(z.keyboardmove, 0);
}

// Several keys each take their step; the direction is that of the key handled last (ascending key codes: the
// arrows, then A, D, S, W).
INSTANTIATE_TEST_SUITE_P(
    Keys, ZudozKeys,
    ::testing::Values(HeldKeys{"D", {Key::D}, 6 + kMotion, 0, 0}, HeldKeys{"Right", {Key::Right}, 6 + kMotion, 0, 0},
                      HeldKeys{"A", {Key::A}, -6 - kMotion, 0, 180},
                      HeldKeys{"Left", {Key::Left}, -6 - kMotion, 0, 180}, HeldKeys{"W", {Key::W}, 0, -5 - kMotion, 90},
                      HeldKeys{"Up", {Key::Up}, 0, -5 - kMotion, 90}, HeldKeys{"S", {Key::S}, 0, 5 + kMotion, 270},
                      HeldKeys{"Down", {Key::Down}, 0, 5 + kMotion, 270},
                      HeldKeys{"DandS", {Key::D, Key::S}, 6, 5 + kMotion, 270},
                      HeldKeys{"WandD", {Key::W, Key::D}, 6, -5 - kMotion, 90},
                      HeldKeys{"RightAndDown", {Key::Right, Key::Down}, 6, 5 + kMotion, 270},
                      HeldKeys{"LeftAndUp", {Key::Left, Key::Up}, -6, -5 - kMotion, 90},
                      HeldKeys{"AandD", {Key::A, Key::D}, kMotion, 0, 0},
                      HeldKeys{"SandW", {Key::S, Key::W}, 0, -kMotion, 90},
                      HeldKeys{"UpAndW", {Key::Up, Key::W}, 0, -10 - kMotion, 90}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ZudozMovement, TheWalkFrameAdvancesWithTheKeyAndTheDrawingAndWraps) {
  Zudoz& z = open();
  keyDown({Key::D});
  EXPECT_DOUBLE_EQ(z.step, 0.25) << "the key's 0.125 and the drawing's, while he moves";
  steps(14);
  EXPECT_DOUBLE_EQ(z.step, 3.75);
  step();
  EXPECT_DOUBLE_EQ(z.step, 0.125) << "past 3.8 the key handler starts again at 0";
  EXPECT_EQ(z.frameIndex, 0) << "the drawing showed the first right-facing frame before it advanced";
}

TEST_F(ZudozMovement, ABlockedStepIsNotTakenAndTheWallTurnsThePushAlongIt) {
  Zudoz& z = open();
  wallAt(kX + 13, kY - 16);  // 3 px right of his box
  z.direction = 180;
  keyDown({Key::D});
  // The step and the motion both run into the wall; the key turned him to 0, and the end of frame turns that
  // push into a slide up the wall: 1 px away from it and speed / 1.5 along it.
  EXPECT_EQ(z.x, kX - 1);
  EXPECT_NEAR(z.y, kY - kMotion / 1.5, 1e-9);
  EXPECT_EQ(z.direction, 90);
  EXPECT_EQ(z.faceDirection, 2);
}

// A re-entry point inside a wall (a hand-edited file): in his first frame he stands on the nearest free floor
// of a 4 px grid about it, and walks from there (he stayed held in the wall for good).
TEST_F(ZudozMovement, MadeInsideAWallHeStartsOnTheNearestFreeFloor) {
  Zudoz& z = open();
  for (double wx = kX - 80; wx < kX + 80; wx += 32)
    for (double wy = kY - 80; wy < kY + 80; wy += 32) wallAt(wx, wy);
  ASSERT_FALSE(rt::placeFree(z, kX, kY));
  step();
  ASSERT_TRUE(rt::placeFree(z, z.x, z.y));
  const double moved = std::hypot(z.x - kX, z.y - kY);
  EXPECT_LT(moved, 120);
  EXPECT_EQ(std::fmod(z.x - kX, 4), 0);
  EXPECT_EQ(std::fmod(z.y - kY, 4), 0);
  for (double dx = -moved; dx <= moved; dx += 4)
    for (double dy = -moved; dy <= moved; dy += 4)
      if (std::hypot(dx, dy) < moved) {
        EXPECT_FALSE(rt::placeFree(z, kX + dx, kY + dy)) << dx << ", " << dy;
      }
  const double x = z.x, y = z.y;
  keyDown({Key::S});
  steps(40);
  EXPECT_GT(z.y, y + 100) << "he walks away from the wall";
  EXPECT_EQ(z.x, x);
}

TEST_F(ZudozMovement, WithoutStaminaTheKeysDoNothing) {
  Zudoz& z = open();
  z.curStamina = 0;
  z.speed = 4;
  z.direction = 90;
  keyDown({Key::D});
  EXPECT_EQ(z.x, kX);
  EXPECT_NEAR(z.y, kY - (4 - 0.8643), 1e-9) << "only the speed left over moves him, and it decays";
  EXPECT_EQ(z.direction, 90);
  EXPECT_EQ(z.keyboardmove, 0);
}

TEST_F(ZudozMovement, ASaltHoldKeepsHimOnHisOldCourse) {
  Zudoz& z = open();
  z.saltStop = 1;
  z.direction = 180;
  keyDown({Key::D});
  EXPECT_NEAR(z.x, kX - kMotion, 1e-9) << "no step, no turn, but speed 6";
  EXPECT_EQ(z.direction, 180);
  EXPECT_EQ(z.keyboardmove, 1);
}

TEST_F(ZudozMovement, FallingOrDeadHeDoesNotWalk) {
  for (const bool falling : {true, false}) {
    SCOPED_TRACE(falling ? "falling" : "dead");
    Zudoz& z = open();
    (falling ? z.fall : z.dead) = 1;
    keyDown({Key::A});
    EXPECT_EQ(z.x, kX);
    EXPECT_EQ(z.keyboardmove, 0);
  }
}

TEST_F(ZudozMovement, AFreeKnobLetsTheSpeedRunOut) {
  Zudoz& z = open();
  z.speed = 2;
  z.ispeed = 4;
  z.steeringDistance = 30;
  z.steer(Zudoz::Knob{});
  EXPECT_NEAR(z.speed, 2 - 0.8643, 1e-12);
  EXPECT_EQ(z.ispeed, 0);
  EXPECT_EQ(z.steeringDistance, 0);
  z.steer(Zudoz::Knob{});
  z.steer(Zudoz::Knob{});
  EXPECT_EQ(z.speed, 0) << "never below 0";
}

// ---- Touch steering, as a function of where the knob stands from the base ----

struct KnobCase {
  const char* name;
  double dx, dy;  // knob from base
  double speed, direction, ispeed, steeringDistance, i;
  int facing;
  double stamina;
  friend void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.name; }
};

const double kUpRight = std::atan2(16, 12) * 180 / std::numbers::pi;

class ZudozSteering : public ZudozMovement, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(ZudozSteering, TheKnobOffsetSetsSpeedAndDirection) {
  const KnobCase& c = GetParam();
  Zudoz& z = open();
  z.speed = 4;  // left over: only a speed value of the knob replaces it
  z.steer(Zudoz::Knob{.held = true, .baseX = 100, .baseY = 400, .x = 100 + c.dx, .y = 400 + c.dy});
  EXPECT_NEAR(z.speed, c.speed, 1e-9);
  EXPECT_NEAR(z.direction, c.direction, 1e-9);
  EXPECT_NEAR(z.ispeed, c.ispeed, 1e-9);
  EXPECT_NEAR(z.steeringDistance, c.steeringDistance, 1e-9);
  EXPECT_NEAR(z.i, c.i, 1e-9);
  EXPECT_EQ(z.faceDirection, c.facing);
  EXPECT_NEAR(z.curStamina, c.stamina, 1e-9);
  EXPECT_EQ(z.x, kX) << "steering sets speed; the runtime moves him";
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ZudozSteering,
    ::testing::Values(
        // Up to 10 px the knob sets no speed, and what was left over stays.
        KnobCase{"Ten", 10, 0, 4, 0, 0, 0, 0, 1, 100}, KnobCase{"Eleven", 11, 0, 0.1, 0, 0.1, 0.1, 0, 1, 100},
        // Up to 15 px the angle is not taken: the last one (0) steers, along its axis.
        KnobCase{"ElevenUp", 0, -11, 0.1, 0, 0.1, 0.1, 0, 1, 100},
        KnobCase{"FifteenUp", 0, -15, 0.5, 0, 0.5, 0.5, 0, 1, 100},
        KnobCase{"SixteenUp", 0, -16, 0.6, 90, 0.6, 0.6, 90, 2, 100},
        // Up to 20 px out he moves along the axis of his facing; beyond it along the knob's own angle.
        KnobCase{"TwentyAslant", 12, -16, 1, 90, 1, 1, kUpRight, 2, 100},
        KnobCase{"PastTwentyAslant", 12.3, -16.4, 1, kUpRight, 1, 1, kUpRight, 2, 100},
        KnobCase{"TwentyOne", 21, 0, 1.1, 0, 1.1, 1.1, 0, 1, 100}, KnobCase{"Left", -40, 0, 3, 180, 3, 3, 180, 3, 100},
        KnobCase{"Down", 0, 40, 3, 270, 3, 3, 270, 4, 100},
        // 61 px is the fastest walk and costs nothing; from 62 px he runs at 6.5 and pays for it.
        KnobCase{"SixtyOne", 61, 0, 5.1, 0, 5.1, 5.1, 0, 1, 100},
        KnobCase{"SixtyTwo", 62, 0, 6.5, 0, 6.5, 6.5, 0, 1, 100 - 6.5 / 6},
        KnobCase{"Hundred", 100, 0, 6.5, 0, 6.5, 6.5, 0, 1, 100 - 6.5 / 6}),
    [](const auto& p) { return std::string(p.param.name); });

struct TiredCase {
  const char* name;
  double stamina, ispeedBefore;
  double ispeed, staminaAfter;
  friend void PrintTo(const TiredCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozTired : public ZudozMovement, public ::testing::WithParamInterface<TiredCase> {};

TEST_P(ZudozTired, LowStaminaSlowsTheTouchSpeed) {
  const TiredCase& c = GetParam();
  Zudoz& z = open();
  z.curStamina = c.stamina;
  z.ispeed = c.ispeedBefore;
  z.steer(Zudoz::Knob{.held = true, .x = 60});  // a speed value of 5
  EXPECT_NEAR(z.ispeed, c.ispeed, 1e-12);
  EXPECT_NEAR(z.speed, c.ispeed, 1e-12);
  EXPECT_NEAR(z.curStamina, c.staminaAfter, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Stamina, ZudozTired,
                         ::testing::Values(TiredCase{"Rested", 10.5, 0, 5, 10.5},
                                           TiredCase{"ExactlyTen", 10, 0, 3, -0.1}, TiredCase{"Low", 0.5, 0, 3, -0.1},
                                           TiredCase{"Spent", 0, 4.2, 4.2, 0}, TiredCase{"Overspent", -12, 3, 3, -12},
                                           TiredCase{"BelowMinusThirteen", -13.5, 3, 2, -13.5},
                                           TiredCase{"BelowMinusThirteenSlow", -13.5, 1.5, 1.5, -13.5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ZudozMovement, AHeldKeyLeavesTheTouchSpeedAloneButTheRunIsPaidFor) {
  Zudoz& z = open();
  z.keyboardmove = 1;
  z.speed = 6;
  z.steer(Zudoz::Knob{.held = true, .x = 40});
  EXPECT_EQ(z.ispeed, 0);
  EXPECT_EQ(z.speed, 6);
  EXPECT_DOUBLE_EQ(z.curStamina, 99);
}

TEST_F(ZudozMovement, ABlockedTouchSpeedLeavesTheSpeedAsItWas) {
  Zudoz& z = open();
  wallAt(kX + 13, kY - 16);
  z.speed = 0.5;
  z.steer(Zudoz::Knob{.held = true, .x = 60});
  EXPECT_EQ(z.ispeed, 5);
  EXPECT_EQ(z.speed, 0.5);
}

// ---- Touch steering along walls ----

enum class Wall { Right, Up, Left, Down };

struct TurnCase {
  const char* name;
  double angle;
  std::vector<Wall> walls;
  double direction;
  double dy;  // the back-off push
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozTouchWalls : public ZudozMovement, public ::testing::WithParamInterface<TurnCase> {
 protected:
  // A wall tile just beyond the reach of a standing Zudoz's probes on that side, within the turning probe's.
  void wall(Wall w) {
    switch (w) {
      case Wall::Right:
        wallAt(kX + 11, kY - 16);
        break;
      case Wall::Up:
        wallAt(kX - 16, kY - 8 - 1 - 32);
        break;
      case Wall::Left:
        wallAt(kX - 11 - 32, kY - 16);
        break;
      case Wall::Down:
        wallAt(kX - 16, kY + 25);
        break;
    }
  }
};

TEST_P(ZudozTouchWalls, AWallTurnsThePushAlongTheOpenSide) {
  const TurnCase& c = GetParam();
  Zudoz& z = open();
  for (Wall w : c.walls) wall(w);
  const double a = c.angle * std::numbers::pi / 180;
  z.steer(Zudoz::Knob{.held = true, .x = 40 * std::cos(a), .y = -40 * std::sin(a)});
  EXPECT_NEAR(z.direction, c.direction, 1e-9);
  EXPECT_EQ(z.x, kX);
  EXPECT_NEAR(z.y, kY + c.dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ZudozTouchWalls,
    ::testing::Values(
        TurnCase{"RightUpIntoRight", 30, {Wall::Right}, 90, 0},
        TurnCase{"RightDownIntoRight", 330, {Wall::Right}, 270, 0}, TurnCase{"LeftUpIntoUp", 150, {Wall::Up}, 180, 0},
        // Turned to 0 along the wall above, he is then pushed b = 3.5 px away from it.
        TurnCase{"RightUpIntoUp", 30, {Wall::Up}, 0, 3.5}, TurnCase{"LeftUpIntoLeft", 150, {Wall::Left}, 90, 0},
        TurnCase{"LeftDownIntoLeft", 210, {Wall::Left}, 270, 0},
        TurnCase{"LeftDownIntoDown", 210, {Wall::Down}, 180, 0}, TurnCase{"RightDownIntoDown", 330, {Wall::Down}, 0, 0},
        TurnCase{"IntoACorner", 30, {Wall::Right, Wall::Up}, 30, 0},
        TurnCase{"StraightUpAlongARightWall", 90, {Wall::Right}, 90, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ZudozMovement, AWallTooFarToTurnHimStillPushesHimBack) {
  Zudoz& z = open();
  wallAt(kX + 15, kY - 16);  // beyond the turning probe of 2 px, within the back-off probe of 7.5 px
  z.steer(
      Zudoz::Knob{.held = true, .x = 40 * std::cos(std::numbers::pi / 6), .y = -40 * std::sin(std::numbers::pi / 6)});
  EXPECT_NEAR(z.direction, 30, 1e-9);
  EXPECT_EQ(z.speed, 3);
  EXPECT_EQ(z.x, kX - 3.5);
  EXPECT_EQ(z.y, kY);
}

// ---- Knock-back ----

TEST_F(ZudozMovement, AKnockBackPushesTenPixelsAFrameAndTurnsHisFacing) {
  Zudoz& z = open();
  z.rebound = 3;
  z.reboundDir = 200;
  step();
  EXPECT_EQ(z.rebound, 2);
  EXPECT_EQ(z.direction, 200);
  EXPECT_NEAR(z.x, kX + 10 * rt::dcos(200), 1e-9);
  EXPECT_NEAR(z.y, kY - 10 * rt::dsin(200), 1e-9);
  EXPECT_EQ(z.speed, 6) << "capped after the motion";
  EXPECT_EQ(z.faceDirection, 3);
  EXPECT_EQ(z.reboundy, 2);
}

TEST_F(ZudozMovement, TheLastKnockBackFrameHandsOverToSteering) {
  Zudoz& z = open();
  z.rebound = 1;
  z.reboundDir = 0;
  step();
  EXPECT_EQ(z.rebound, 0);
  EXPECT_EQ(z.reboundy, 0);
  EXPECT_NEAR(z.x, kX + 10 - 0.8643, 1e-9) << "the free knob's decay runs in the same frame";
}

TEST_F(ZudozMovement, AKnockBackTowardANearWallOnlyTurnsHim) {
  Zudoz& z = open();
  wallAt(kX - 10 - 5 - 32, kY - 16);  // 5 px to his left
  z.rebound = 2;
  z.reboundDir = 180;
  step();
  EXPECT_EQ(z.direction, 180);
  EXPECT_EQ(z.x, kX);
  EXPECT_EQ(z.speed, 0);
}

TEST_F(ZudozMovement, AKnockBackSetByAnEnemyTouchKeepsTheFacing) {
  Zudoz& z = open();
  z.faceDirection = 1;
  z.rebound = 3;
  z.reboundy = 3;
  z.reboundDir = 180;
  // The handlers alone: the drawing sets the facing from the direction again, as it does every frame.
  z.onFrame();
  z.onEndFrame();
  EXPECT_EQ(z.reboundy, 3);
  EXPECT_EQ(z.faceDirection, 1);
}

// ---- Inside a wall ----

class ZudozStuck : public ZudozMovement, public ::testing::WithParamInterface<int> {};

TEST_P(ZudozStuck, StandingInsideWallsSendsHimBackToTheSafeSpot) {
  const int walls = GetParam();
  Zudoz& z = open();
  step();  // the safe spot is where he stands
  for (int w = 0; w < walls; ++w) wallAt(600 - 16 + w, 300 - 16);
  z.x = 600;
  z.y = 300;
  // Each frame adds 0.5 per wall for each axis he did not move on; the end of frame takes 0.25 off.
  const int frames = walls == 1 ? 40 : 18;
  for (int frame = 1; frame < frames; ++frame) {
    step();
    ASSERT_EQ(z.x, 600) << frame;
  }
  EXPECT_NEAR(z.countStuck, walls == 1 ? 39 * 0.75 : 17 * 1.75, 1e-9);
  step();
  EXPECT_EQ(z.x, kX);
  EXPECT_EQ(z.y, kY);
  EXPECT_EQ(z.countStuck, 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, ZudozStuck, ::testing::Values(1, 2));

TEST_F(ZudozMovement, TheStuckCountOnlyRisesWhileHisOriginIsInAWall) {
  Zudoz& z = open();
  step();                   // made free of walls
  wallAt(kX + 5, kY - 16);  // his box overlaps it, his origin does not
  steps(3);
  EXPECT_EQ(z.countStuck, 0);
  EXPECT_EQ(z.x, kX);
}

TEST_F(ZudozMovement, TheStuckCountDecaysToZero) {
  Zudoz& z = open();
  z.countStuck = 0.6;
  step();
  EXPECT_DOUBLE_EQ(z.countStuck, 0.35);
  steps(2);
  EXPECT_EQ(z.countStuck, 0);
}

}  // namespace
