// Zudoz's end of frame: the hit timer and its flash, the fall, stamina regeneration and its trimming, the
// facing, the safe spot, the pistol reload, the speed cap and the wall slide.
#include <gtest/gtest.h>

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// Where open() puts him. Walls and expected places are given relative to it.
constexpr double kX = 400, kY = 300;

class ZudozUpkeep : public PlayerFixture {
 protected:
  Zudoz& open() { return enter(testing_support::kNewSlot); }
};

// The frames run up to and including the one in which the timer reaches 0. From 50 that is 20
// frames of 2 down to 10 and 8 of 1.25, 28 in all.
struct HitCase {
  double hitTimer;
  int frames;
  friend void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "hit timer " << c.hitTimer << ", " << c.frames << " frames";
  }
};

class ZudozHitTimer : public ZudozUpkeep, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ZudozHitTimer, RunsOutInItsFramesAtHalfOpacity) {
  const HitCase& c = GetParam();
  Zudoz& z = open();
  z.hitTimer = c.hitTimer;
  // Stops one frame short, so that a timer running out early fails here and one running out late
  // fails after the next step.
  for (int frame = 1; frame < c.frames; ++frame) {
    step();
    ASSERT_GT(z.hitTimer, 0) << frame;
    ASSERT_EQ(z.opacity, 0.5) << frame;
  }
  step();
  // Compared with a tolerance, since repeated subtraction may leave a tiny remainder.
  EXPECT_TRUE(rt::realEq(z.hitTimer, 0));
  EXPECT_EQ(z.opacity, 0.5) << "the last frame of the count is still hurt";
  step();
  EXPECT_EQ(z.opacity, 1);
}

// An enemy touch gives 50: 2 a frame down to 10, then 1.25; a pit gives 10.
INSTANTIATE_TEST_SUITE_P(Hits, ZudozHitTimer, ::testing::Values(HitCase{50, 28}, HitCase{10, 8}, HitCase{12.5, 10}));

// Speed, angle and scale start off their resting values, so the test can see the fall hold him
// still and its end put angle and scale back.
TEST_F(ZudozUpkeep, AFallLastsTwoHundredFramesAndEndsAtZero) {
  Zudoz& z = open();
  z.fall = 1;
  z.speed = 5;
  z.angle = 30;
  z.xScale = z.yScale = 0.5;
  for (int frame = 1; frame < 200; ++frame) {
    step();
    ASSERT_EQ(z.sprite, rt::sprite("spr_ZudozFall")) << frame;
    ASSERT_EQ(z.speed, 0) << frame;
    ASSERT_GT(z.fall, 0) << frame;
  }
  step();
  EXPECT_TRUE(rt::realEq(z.fall, 0)) << z.fall;
  EXPECT_EQ(z.sprite, rt::sprite("spr_ZudozMoved"));
  EXPECT_EQ(z.angle, 0);
  EXPECT_EQ(z.xScale, 1);
  EXPECT_EQ(z.yScale, 1);
  // Compared exactly afterwards, unlike the check above: with a tolerance, a further small step
  // down could go unnoticed.
  const double rest = z.fall;
  step();
  EXPECT_EQ(z.fall, rest) << "a remainder that counts as 0 is not taken down again";
  keyDown({rt::Key::D});
  EXPECT_GT(z.x, kX) << "he walks again";
}

// The frames are those an empty bar needs to reach 100.
struct RegenCase {
  const char* name;
  double iceHits;
  int frames;
  friend void PrintTo(const RegenCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozRegen : public ZudozUpkeep, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(ZudozRegen, AnEmptyBarFillsAtRest) {
  const RegenCase& c = GetParam();
  Zudoz& z = open();
  z.curStamina = 0;
  z.iceHits = c.iceHits;
  z.iceCounter = 30;  // ice that keeps ticking slowly through the whole fill: 5 hits last 400 frames
  steps(c.frames - 1);
  EXPECT_LT(z.curStamina, 100);
  step();
  EXPECT_NEAR(z.curStamina, 100, 1e-9);
  step();
  EXPECT_NEAR(z.curStamina, 100, 1e-9) << "full: no more";
}

// Plain regeneration is 0.625 a frame, 160 frames for 100. With 5 ice hits it is half that,
// 0.3125, and takes 320.
INSTANTIATE_TEST_SUITE_P(Rest, ZudozRegen, ::testing::Values(RegenCase{"Plain", 0, 160}, RegenCase{"Iced", 5, 320}),
                         [](const auto& p) { return std::string(p.param.name); });

// 0.625 * 1.125 = 0.703125 on top of the 20.
TEST_F(ZudozUpkeep, HurtAndStandingHeRegainsAnEighthMore) {
  Zudoz& z = open();
  z.curStamina = 20;
  z.hitTimer = 50;
  step();
  EXPECT_DOUBLE_EQ(z.curStamina, 20.703125);
}

TEST_F(ZudozUpkeep, MovingOrHoldingAKeyRegainsNothing) {
  Zudoz& z = open();
  z.curStamina = 20;
  // A frame takes 0.8643 off the speed before he moves, so the extra leaves him a speed of 4. The
  // speed cap test below adds it for the same reason.
  z.speed = 4 + 0.8643;
  step();
  EXPECT_EQ(z.curStamina, 20);
  z.keyboardmove = 1;  // a key held against a wall: no speed, still no rest
  z.speed = 0;
  step();
  EXPECT_EQ(z.curStamina, 20);
}

// The drain is 0.1 a frame. Without a stop, 4001 frames would take 500 down to 99.9, so ending
// above 100 proves that it halts. Rounding decides where in the last tenth, hence a range and not
// one value.
TEST_F(ZudozUpkeep, StaminaAboveTheCapDrainsToWithinATenth) {
  Zudoz& z = open();
  z.curStamina = 500;
  step();
  EXPECT_DOUBLE_EQ(z.curStamina, 499.9);
  steps(4000);
  EXPECT_LE(z.curStamina, 100.1);
  EXPECT_GT(z.curStamina, 100);
}

// Facing runs 1 right, 2 up, 3 left, 4 down.
struct FacingCase {
  double direction, hitTimer;
  int facing;
  friend void PrintTo(const FacingCase& c, std::ostream* os) {
    *os << "direction " << c.direction << ", hit timer " << c.hitTimer << ", facing " << c.facing;
  }
};

class ZudozFacing : public ZudozUpkeep, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(ZudozFacing, TheDirectionSetsTheFacingOutsideTheHitWindow) {
  const FacingCase& c = GetParam();
  Zudoz& z = open();
  // Starts facing down, so that a 4 at the end of a row pointing elsewhere means the facing was
  // left alone.
  z.faceDirection = 4;
  z.direction = c.direction;
  z.hitTimer = c.hitTimer;
  // Called directly rather than through step(), so the direction and timer set above reach the
  // rule without the rest of a frame running first.
  z.onEndFrame();
  EXPECT_EQ(z.faceDirection, c.facing);
}

// A sector includes its lower bound: 44.9 is still right, 45 is up. Right wraps round from 315
// through 0. Directions outside the circle, 400 and -10, are not wrapped and change nothing. The
// hit window holds the facing at 1 and at 20, but not at 0.5 or 21.
INSTANTIATE_TEST_SUITE_P(Sectors, ZudozFacing,
                         ::testing::Values(FacingCase{0, 0, 1}, FacingCase{44.9, 0, 1}, FacingCase{45, 0, 2},
                                           FacingCase{134.9, 0, 2}, FacingCase{135, 0, 3}, FacingCase{224.9, 0, 3},
                                           FacingCase{225, 0, 4}, FacingCase{315, 0, 1}, FacingCase{359.5, 0, 1},
                                           FacingCase{400, 0, 4}, FacingCase{-10, 0, 4}, FacingCase{90, 0.5, 2},
                                           FacingCase{90, 1, 4}, FacingCase{90, 20, 4}, FacingCase{90, 21, 2}));

TEST_F(ZudozUpkeep, TheSafeSpotKeepsAwayFromWalls) {
  Zudoz& z = open();
  wallAt(kX - 16, kY + 5);  // 5 px below his origin, clear of his box
  // He first gets a safe spot elsewhere, because the spot starts at (400, 300), the very place
  // tried next to the wall. Without this move a spot wrongly saved there would look like one left
  // alone.
  z.x = kX + 40;
  z.y = kY - 40;
  step();
  EXPECT_EQ(z.saveX, kX + 40);
  z.x = kX;
  z.y = kY;
  step();
  EXPECT_EQ(z.saveX, kX + 40) << "a wall within 8 px";
  EXPECT_EQ(z.saveY, kY - 40);
}

TEST_F(ZudozUpkeep, APistolReloadTakesNinetySixFramesOfStamina) {
  Zudoz& z = open();
  z.equipOne = "pistol";
  // Set once, the flag stays through the frames that follow. The reload costs 1 stamina a frame,
  // so 100 - 96 leaves 4.
  z.keyboardmove = 1;  // no regeneration to muddle the count
  steps(95);
  EXPECT_EQ(z.bullets, 0);
  EXPECT_EQ(z.reload, 1);
  step();
  EXPECT_EQ(z.bullets, 6);
  EXPECT_EQ(z.reload, 0);
  EXPECT_EQ(z.reloader, 0);
  EXPECT_DOUBLE_EQ(z.curStamina, 4);
  z.equipOne = "nothing";
  z.bullets = 0;
  step();
  EXPECT_EQ(z.reload, 0) << "only the pistol reloads";
}

// The cap comes after the motion, so a burst of speed carries him its full 12 px in that one
// frame, and only the next frame starts from 6.
TEST_F(ZudozUpkeep, TheSpeedIsCappedAtSixAfterTheMotion) {
  Zudoz& z = open();
  z.speed = 12 + 0.8643;
  step();
  EXPECT_NEAR(z.x, kX + 12, 1e-9);
  EXPECT_EQ(z.speed, 6);
}

// ---- The end-of-frame wall slide ----

enum class Side { Right, Up, Left, Down };

// Where no rule applies, newDirection repeats direction and both offsets are 0.
struct SlideCase {
  const char* name;
  double direction;
  Side wall;
  double newDirection;
  int facing;
  double dx, dy;  // in px at speed 4
  friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozSlide : public ZudozUpkeep, public ::testing::WithParamInterface<SlideCase> {
 protected:
  // A wall the speed-4 probe on that side meets, clear of where he stands and of the open probes.
  void wall(Side side) {
    // Walls are 32 px square and placed by their top left corner, so the upper and left ones
    // subtract 32 to set their near edge. The gaps differ by side: 13 px right, 10 up, 12 left and
    // 27 down of his origin. Closer, a wall could touch him where he stands; farther, the probe
    // could miss it.
    switch (side) {
      case Side::Right:
        wallAt(kX + 13, kY - 16);
        break;
      case Side::Up:
        wallAt(kX - 16, kY - 10 - 32);
        break;
      case Side::Left:
        wallAt(kX - 12 - 32, kY - 16);
        break;
      case Side::Down:
        wallAt(kX - 16, kY + 27);
        break;
    }
  }
};

// Only the end of the frame runs, so the offsets are the slide's alone, without ordinary motion.
// Heading 30 into a wall on the right, he turns to 90, backs off 1 px and goes 4 / 1.5 px up,
// which is negative y. His facing already follows the new direction in the same call.
TEST_P(ZudozSlide, APushIntoAWallTurnsAlongTheOpenAxis) {
  const SlideCase& c = GetParam();
  Zudoz& z = open();
  wall(c.wall);
  z.direction = c.direction;
  z.speed = 4;
  z.onEndFrame();
  EXPECT_EQ(z.direction, c.newDirection);
  EXPECT_EQ(z.faceDirection, c.facing);
  EXPECT_NEAR(z.x, kX + c.dx, 1e-9);
  EXPECT_NEAR(z.y, kY + c.dy, 1e-9);
}

constexpr double kAlong = 4 / 1.5;

// Straight right is the odd one: 0 goes with the upward headings and slides to 90, while straight
// up, left and down stay as they are. Near an axis counts as on it: 89.5 and 270.5 do not slide
// either.
INSTANTIATE_TEST_SUITE_P(Rules, ZudozSlide,
                         ::testing::Values(SlideCase{"RightUpIntoRight", 30, Side::Right, 90, 2, -1, -kAlong},
                                           SlideCase{"StraightRightIntoRight", 0, Side::Right, 90, 2, -1, -kAlong},
                                           SlideCase{"RightDownIntoRight", 300, Side::Right, 270, 4, -1, kAlong},
                                           SlideCase{"LeftUpIntoUp", 120, Side::Up, 180, 3, -kAlong, 1},
                                           SlideCase{"RightUpIntoUp", 60, Side::Up, 0, 1, kAlong, 1},
                                           SlideCase{"LeftUpIntoLeft", 150, Side::Left, 90, 2, 1,
                                                     -2},  // half the speed, not 1 / 1.5
                                           SlideCase{"LeftDownIntoLeft", 200, Side::Left, 270, 4, 1, kAlong},
                                           SlideCase{"LeftDownIntoDown", 250, Side::Down, 180, 3, -kAlong, -1},
                                           SlideCase{"RightDownIntoDown", 290, Side::Down, 0, 1, kAlong, -1},
                                           // Along the axes themselves no rule applies.
                                           SlideCase{"StraightUpIntoUp", 90, Side::Up, 90, 2, 0, 0},
                                           SlideCase{"NearlyStraightUp", 89.5, Side::Up, 89.5, 2, 0, 0},
                                           SlideCase{"StraightLeftIntoLeft", 180, Side::Left, 180, 3, 0, 0},
                                           SlideCase{"StraightDownIntoDown", 270.5, Side::Down, 270.5, 4, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The same wall, heading and speed as RightUpIntoRight, which would turn him to 90 and put him at
// 399. The running timer is the only difference.
TEST_F(ZudozUpkeep, NoSlideWhileTheHitTimerRuns) {
  Zudoz& z = open();
  wallAt(kX + 13, kY - 16);
  z.direction = 30;
  z.speed = 4;
  z.hitTimer = 5;
  z.onEndFrame();
  EXPECT_EQ(z.direction, 30);
  EXPECT_EQ(z.x, kX);
}

// Two walls make a corner. The slide happens whole or not at all: with the way up blocked he is
// not even backed off the right wall by 1 px, and he keeps his heading.
TEST_F(ZudozUpkeep, ASlideNeedsRoomOnTheOpenSide) {
  Zudoz& z = open();
  wallAt(kX + 13, kY - 16);
  wallAt(kX - 16, kY - 10 - 32);  // the rule 1 open probe (x - 2, y - 4) meets this one
  z.direction = 30;
  z.speed = 4;
  z.onEndFrame();
  EXPECT_EQ(z.direction, 30);
  EXPECT_EQ(z.x, kX);
  EXPECT_EQ(z.y, kY);
}

}  // namespace
