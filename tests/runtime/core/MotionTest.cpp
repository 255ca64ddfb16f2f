// Motion by speed, direction and gravity, frame animation and the view with its events.
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;
using testing_support::trace;

namespace {

class TestMover : public rt::Instance {
  RT_OBJECT(TestMover, rt::Instance)
 public:
  TestMover() { sprite = testing_support::squareSprite("test_core_square10_4frames", 10, 4); }
  void onOutsideView() override { trace().push_back("outside"); }
  void onViewBoundary() override { trace().push_back("boundary"); }
};
RT_REGISTER(TestMover)

class Motion : public CoreFixture {};

TEST_F(Motion, SpeedAlongTheAxesMovesExactly) {
  start();
  struct Case {
    double direction, dx, dy;
  };
  for (const Case& c : {Case{0, 3, 0}, Case{90, 0, -3}, Case{180, -3, 0}, Case{270, 0, 3}, Case{450, 0, -3}}) {
    TestMover* m = rt::create<TestMover>(100, 100);
    m->speed = 3;
    m->direction = c.direction;
    m->frameSpeed = 0;
    step();
    EXPECT_EQ(m->x, 100 + c.dx) << c.direction;
    EXPECT_EQ(m->y, 100 + c.dy) << c.direction;
    EXPECT_EQ(m->xPrevious, 100);
    EXPECT_EQ(m->yPrevious, 100);
    m->destroy();
  }
}

TEST_F(Motion, GravityPullsAlongItsDirection) {
  start();
  TestMover* m = rt::create<TestMover>(0, 0);
  m->speed = 3;
  m->direction = 90;  // up
  m->gravity = 0.3;
  m->gravityDirection = 270;  // down
  step();
  EXPECT_NEAR(m->speed, 2.7, 1e-12);
  EXPECT_NEAR(m->y, -2.7, 1e-12);
  for (int i = 0; i < 9; ++i) step();
  EXPECT_NEAR(m->speed, 0, 1e-9);  // the top of the arc
  step();
  EXPECT_NEAR(m->direction, 270, 1e-9);  // now falling

  TestMover* left = rt::create<TestMover>(0, 0);
  left->gravity = 0.3;
  left->gravityDirection = 540;  // a pull of 180: to the left
  left->frameSpeed = 0;
  step();
  step();
  EXPECT_NEAR(left->x, -0.9, 1e-12);
  EXPECT_NEAR(left->y, 0, 1e-12);
}

TEST_F(Motion, FrameIndexIsARealThatWrapsPastTheLastFrame) {
  start();
  TestMover* m = rt::create<TestMover>(0, 0);
  m->frameSpeed = 0.75;
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    step();
    shown.push_back(m->subImage());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 3, 0, 1}));
  EXPECT_NEAR(m->frameIndex, 1.25, 1e-12);
  m->frameSpeed = -1;
  step();
  step();
  EXPECT_NEAR(m->frameIndex, 3.25, 1e-12);
}

TEST_F(Motion, TheViewFollowsAnInstanceAfterTheEndHandlers) {
  rt::World& w = start();
  TestMover* m = rt::create<TestMover>(1000, 700);
  m->frameSpeed = 0;
  w.view().follow = m->handle();
  step();
  EXPECT_EQ(w.view().x, 600);
  EXPECT_EQ(w.view().y, 460);
  m->destroy();
  step();
  EXPECT_EQ(w.view().x, 600);  // stays where it was
}

// A room of 1280 x 1152 holds the view within its edges; one no larger than the view on an axis, or of no
// known size, lets it follow freely there.
TEST_F(Motion, TheViewStaysInsideARoomAsLargeAsItself) {
  struct Case {
    double roomWidth, roomHeight, x, y;
    double viewX, viewY;
  };
  const Case cases[] = {
      {1280, 1152, 100, 100, 0, 0},       {1280, 1152, 640, 576, 240, 336}, {1280, 1152, 1270, 1150, 480, 672},
      {800, 480, 1000, 700, 0, 0},        {700, 1152, 1000, 700, 600, 460}, {0, 0, -500, -300, -900, -540},
      {1280, 300, 1270, -100, 480, -340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roomWidth) + " x " + std::to_string(c.roomHeight));
    rt::RoomTable rooms;
    rt::RoomDef room{0, "r_Test", {}, {}};
    room.layout.width = c.roomWidth;
    room.layout.height = c.roomHeight;
    rooms.add(std::move(room));
    world_.reset();
    rt::World& w = start(std::move(rooms));
    TestMover* m = rt::create<TestMover>(c.x, c.y);
    m->frameSpeed = 0;
    w.view().follow = m->handle();
    step();
    EXPECT_EQ(w.view().x, c.viewX);
    EXPECT_EQ(w.view().y, c.viewY);
  }
}

TEST_F(Motion, ViewEventsFireWhenTheBoxReachesTheEdgeAndWhenItIsWhollyOutside) {
  rt::World& w = start();
  TestMover* m = rt::create<TestMover>(400, 240);
  m->frameSpeed = 0;
  step();
  EXPECT_TRUE(trace().empty());
  m->x = 798;  // across the right edge
  step();
  m->x = 797;  // still across: no new event
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"boundary"}));
  m->x = 820;  // wholly outside
  step();
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"boundary", "outside"}));
  w.view().x = 20;  // the view moves: its right edge crosses the box again
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"boundary", "outside", "boundary"}));
}

class TestCameraman : public rt::Instance {  // places the view where it is made
  RT_OBJECT(TestCameraman, rt::Instance)
 public:
  void onCreate() override {
    rt::world().view().x = 1000;
    rt::world().view().y = 2000;
  }
};
RT_REGISTER(TestCameraman)

TEST_F(Motion, EveryRoomStartsWithTheViewWhereTheRoomPutsIt) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Scripted", {}, [] {
                          rt::world().view().x = 300;
                          rt::world().view().y = 200;
                        }});
  rooms.add(rt::RoomDef{1, "r_Plain", {}, {}});
  rooms.add(rt::RoomDef{2, "r_Filmed", {{}, {rt::PlacedInstance{"TestCameraman", 0, 0, {}, "test"}}}, {}});
  rt::World& w = start(std::move(rooms));
  EXPECT_EQ(w.view().x, 300);  // its script placed it
  EXPECT_EQ(w.view().y, 200);
  struct Case {
    int room;
    bool followSomeone;
    double x, y;
  };
  for (const Case& c : {Case{1, false, 0, 0}, Case{2, false, 1000, 2000}, Case{0, false, 300, 200},
                        Case{1, true, 1100, 760}, Case{2, true, 1000, 2000}}) {
    w.view().x = -500;  // wherever the last room left it
    w.view().y = 9000;
    if (c.followSomeone) {
      TestMover* m = rt::create<TestMover>(1500, 1000);
      m->persistent = true;  // comes along into the next room
      w.view().follow = m->handle();
    }
    w.gotoRoom(c.room);
    step();
    // As the room starts, before its first frame has run.
    EXPECT_EQ(w.view().x, c.x) << w.roomName() << (c.followSomeone ? ", following" : "");
    EXPECT_EQ(w.view().y, c.y) << w.roomName() << (c.followSomeone ? ", following" : "");
    w.view().follow = rt::Handle{};
    rt::each<TestMover>([](TestMover& m) { m.destroy(); });
  }
}

TEST_F(Motion, ATypeThatTakesOnViewHandlersStartsFromWhereItStands) {
  rt::World& w = start();
  rt::Instance* plain = w.create(rt::Instance::typeInfo(), 2000, 240);  // wholly outside, no view handlers
  plain->sprite = testing_support::squareSprite("test_core_square10_4frames", 10, 4);
  step();
  rt::changeType<TestMover>(*plain, false);
  step();
  EXPECT_TRUE(trace().empty()) << "it was outside already when it took on its handlers";
  rt::first<TestMover>()->x = 400;
  step();
  rt::first<TestMover>()->x = 2000;
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"outside"}));
}

}  // namespace
