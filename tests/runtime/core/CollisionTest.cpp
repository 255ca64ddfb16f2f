// Masks, overlap handlers, the solid stop and the collision queries.
#include <gtest/gtest.h>

#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;

namespace {

// A 20 x 10 bar, its origin given by the test.
const rt::Sprite* barSprite(const std::string& name, double ox, double oy) {
  if (const rt::Sprite* s = rt::Sprites::find(name)) return s;
  rt::Sprite s;
  s.name = name;
  s.width = 20;
  s.height = 10;
  s.xOrigin = ox;
  s.yOrigin = oy;
  s.boxRight = 20;
  s.boxBottom = 10;
  return &rt::Sprites::add(std::move(s));
}

class TestBlock : public rt::Instance {
  RT_OBJECT(TestBlock, rt::Instance)
 public:
  TestBlock() {
    sprite = testing_support::squareSprite("test_core_square32", 32);
    solid = true;
  }
};
RT_REGISTER(TestBlock)

class TestBall : public rt::Instance {
  RT_OBJECT(TestBall, rt::Instance)
 public:
  double hits = 0;
  double xAtHit = 0;
  static void describe(rt::TypeBuilder<TestBall>& t) { t.collision(&TestBall::hitBlock); }
  TestBall() { sprite = testing_support::squareSprite("test_core_square10", 10); }
  void hitBlock(TestBlock&) {
    hits += 1;
    xAtHit = x;
  }
};
RT_REGISTER(TestBall)

class TestGhost : public rt::Instance {  // no handler for blocks: passes through them
  RT_OBJECT(TestGhost, rt::Instance)
 public:
  TestGhost() { sprite = testing_support::squareSprite("test_core_square10", 10); }
};
RT_REGISTER(TestGhost)

struct PointCase {
  const char* what;
  double ox, oy, xs, ys, angle;
  double px, py;
  bool inside;
};

TEST(Masks, FollowOriginScaleAndRotation) {
  const PointCase cases[] = {
      {"centred, plain, inside", 10, 5, 1, 1, 0, 109, 104, true},
      {"centred, plain, beyond the width", 10, 5, 1, 1, 0, 111, 100, false},
      {"centred, turned 90: the bar stands up", 10, 5, 1, 1, 90, 100, 109, true},
      {"centred, turned 90: no longer wide", 10, 5, 1, 1, 90, 109, 100, false},
      {"centred, scaled 2 in x", 10, 5, 2, 1, 0, 119, 100, true},
      {"centred, scaled -1 mirrors onto itself", 10, 5, -1, 1, 0, 91, 100, true},
      {"origin top-left", 0, 0, 1, 1, 0, 119, 109, true},
      {"origin top-left, left of the origin", 0, 0, 1, 1, 0, 99, 105, false},
      {"origin top-left, turned 90 counterclockwise points up", 0, 0, 1, 1, 90, 105, 85, true},
      {"origin top-left, turned 90: not below", 0, 0, 1, 1, 90, 105, 105, false},
      {"origin top-left, mirrored in x goes left", 0, 0, -1, 1, 0, 85, 105, true},
      {"centred, turned 45: corner of the bounding box is outside", 10, 5, 1, 1, 45, 108, 92, false},
      {"centred, turned 45: along the bar", 10, 5, 1, 1, 45, 106, 94, true},
  };
  for (const PointCase& c : cases) {
    rt::RoomTable rooms;
    rooms.add(rt::RoomDef{0, "r_Mask", {}, {}});
    rt::World w(rooms, {}, 1);
    w.start(0);
    TestGhost* g = rt::create<TestGhost>(100, 100);
    g->sprite = barSprite("test_core_bar_" + std::to_string(c.ox) + "_" + std::to_string(c.oy), c.ox, c.oy);
    g->xScale = c.xs;
    g->yScale = c.ys;
    g->angle = c.angle;
    EXPECT_EQ(rt::containsPoint(rt::maskOf(*g), c.px, c.py), c.inside) << c.what;
    EXPECT_EQ(rt::atPoint<TestGhost>(c.px, c.py) != nullptr, c.inside) << c.what;
  }
}

TEST(Masks, OverlapNeedsMoreThanTouching) {
  const rt::Mask a = rt::boxMask(0, 0, 16, 16);
  EXPECT_FALSE(rt::overlaps(a, rt::boxMask(16, 0, 32, 16)));
  EXPECT_TRUE(rt::overlaps(a, rt::boxMask(15.5, 0, 32, 16)));
  EXPECT_FALSE(rt::overlaps(a, rt::boxMask(0, 16, 16, 20)));
}

TEST(Masks, RotatedBoxesMeetOnlyWhereTheyReallyDo) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Mask", {}, {}});
  rt::World w(rooms, {}, 1);
  w.start(0);
  TestGhost* diamond = rt::create<TestGhost>(100, 100);  // a 10 x 10 square turned 45 degrees: a diamond of radius 7.07
  diamond->angle = 45;
  TestGhost* probe =
      rt::create<TestGhost>(109.5, 90.5);  // its box overlaps the diamond's bounding box, not the diamond
  EXPECT_TRUE(rt::overlaps(rt::boundsOf(rt::maskOf(*diamond)), rt::maskOf(*probe)));
  EXPECT_FALSE(rt::overlaps(rt::maskOf(*diamond), rt::maskOf(*probe)));
  probe->x = 106;
  probe->y = 100;
  EXPECT_TRUE(rt::overlaps(rt::maskOf(*diamond), rt::maskOf(*probe)));
}

class Collisions : public CoreFixture {};

TEST_F(Collisions, CircleRectangleAndLineQueries) {
  start();
  TestGhost* diamond = rt::create<TestGhost>(100, 100);
  diamond->angle = 45;
  // A circle near the corner of the bounding box: meets the box, misses the diamond.
  EXPECT_EQ(rt::inCircle<TestGhost>(107.5, 92.5, 1.5, rt::Shape::Exact), nullptr);
  EXPECT_EQ(rt::inCircle<TestGhost>(107.5, 92.5, 1.5, rt::Shape::Bounds), diamond);
  EXPECT_EQ(rt::inCircle<TestGhost>(100, 80, 13.5), diamond);
  EXPECT_EQ(rt::inCircle<TestGhost>(100, 80, 12.5), nullptr);
  EXPECT_EQ(rt::inRectangle<TestGhost>(103, 103, 120, 120), diamond);
  EXPECT_EQ(rt::inRectangle<TestGhost>(104, 104, 120, 120, rt::Shape::Exact), nullptr);
  EXPECT_EQ(rt::inRectangle<TestGhost>(104, 104, 120, 120, rt::Shape::Bounds), diamond);
  EXPECT_EQ(rt::onLine<TestGhost>(50, 100, 150, 100), diamond);
  EXPECT_EQ(rt::onLine<TestGhost>(50, 100, 90, 100), nullptr);  // stops short
  EXPECT_EQ(rt::onLine<TestGhost>(92, 92, 93, 93), nullptr);    // inside the box corner, outside the diamond
  EXPECT_EQ(rt::inCircle<TestGhost>(100, 100, 1, rt::Shape::Exact, diamond), nullptr);  // not itself
}

TEST_F(Collisions, TheSolidStopPutsTheMoverBackThenRunsItsHandlerOncePerSolid) {
  start();
  rt::create<TestBlock>(100, 84);
  rt::create<TestBlock>(100, 116);  // two blocks side by side, a wall from y 68 to 132 at x 84..116
  TestBall* ball = rt::create<TestBall>(70, 100);
  ball->speed = 8;  // reaches x 78: its right edge at 83, clear
  ball->direction = 0;
  step();
  EXPECT_EQ(ball->x, 78);
  EXPECT_EQ(ball->hits, 0);
  step();  // to 86: inside both blocks
  EXPECT_EQ(ball->x, 78);
  EXPECT_EQ(ball->hits, 2);
  EXPECT_EQ(ball->xAtHit, 78);  // already back when the handler runs
}

TEST_F(Collisions, WithoutAHandlerSolidsDoNotStopAnInstance) {
  start();
  rt::create<TestBlock>(100, 100);
  TestGhost* g = rt::create<TestGhost>(70, 100);
  g->speed = 16;
  step();
  step();
  EXPECT_EQ(g->x, 102);
}

TEST_F(Collisions, PlaceFreeAndTheStepsAroundSolids) {
  rt::World& w = start();
  rt::create<TestBlock>(100, 100);
  TestBall* ball = rt::create<TestBall>(50, 100);
  EXPECT_TRUE(rt::placeFree(*ball, 78, 100));
  EXPECT_FALSE(rt::placeFree(*ball, 80, 100));
  EXPECT_TRUE(w.placeFreeBut(*ball, 80, 100, TestBlock::typeInfo())) << "the block's kind left out";
  EXPECT_FALSE(w.placeFreeBut(*ball, 80, 100, TestBall::typeInfo()));

  // Walking toward a point behind the block: it goes around and never stands inside it.
  for (int i = 0; i < 80 && rt::pointDistance(ball->x, ball->y, 150, 100) > 0.001; ++i) {
    w.stepToward(*ball, 150, 100, 3);
    ASSERT_TRUE(rt::placeFree(*ball, ball->x, ball->y)) << "step " << i;
  }
  EXPECT_NEAR(ball->x, 150, 0.001);
  EXPECT_NEAR(ball->y, 100, 0.001);

  // Pushed out of the block along a direction, within a limit.
  ball->x = 100;
  ball->y = 100;
  w.moveOutsideSolid(*ball, 0, 10);
  EXPECT_EQ(ball->x, 110);  // limit reached, still inside
  w.moveOutsideSolid(*ball, 0, 100);
  EXPECT_EQ(ball->x, 121);  // first free spot: its left edge clear of the block's right edge at 116
  EXPECT_TRUE(rt::placeFree(*ball, ball->x, ball->y));
}

TEST_F(Collisions, BouncingReversesThePartOfTheMotionThatMeetsTheSolid) {
  rt::World& w = start();
  rt::create<TestBlock>(100, 100);
  TestBall* ball = rt::create<TestBall>(78, 100);
  ball->speed = 4;
  ball->direction = 0;
  w.bounceOffSolids(*ball);
  EXPECT_NEAR(ball->direction, 180, 1e-9);
  ball->x = 78;  // left of the block, moving down-right: meets it from the side
  ball->y = 100;
  ball->direction = 315;
  ball->speed = 4;
  w.bounceOffSolids(*ball);
  EXPECT_NEAR(ball->direction, 225, 1e-9);
}

}  // namespace
