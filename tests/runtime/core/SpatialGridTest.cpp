// The queries and the collision phase answer from the spatial grid (or from a type's own list where it holds
// few) exactly as a walk over every instance in creation order would, while handlers move, turn, scale,
// re-sprite, make, destroy and change the type of instances in the middle of a frame, and while the test moves
// them between frames, by leaps and creeping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;

namespace {

const rt::Sprite* bar() {
  if (const rt::Sprite* s = rt::Sprites::find("test_grid_bar")) return s;
  rt::Sprite s;
  s.name = "test_grid_bar";
  s.width = 40;
  s.height = 12;
  s.xOrigin = 5;
  s.yOrigin = 3;
  s.boxRight = 40;
  s.boxBottom = 12;
  return &rt::Sprites::add(std::move(s));
}

class TestPiece : public rt::Instance {
  RT_OBJECT(TestPiece, rt::Instance)
 public:
  TestPiece() { sprite = testing_support::squareSprite("test_grid_square16", 16); }
};
RT_REGISTER(TestPiece)

class TestPebble : public TestPiece {
  RT_OBJECT(TestPebble, TestPiece)
};
RT_REGISTER(TestPebble)

class TestCloud : public rt::Instance {  // not a piece: queries for pieces never find it
  RT_OBJECT(TestCloud, rt::Instance)
 public:
  TestCloud() { sprite = testing_support::squareSprite("test_grid_square16", 16); }
};
RT_REGISTER(TestCloud)

// The answer of a walk over every instance of the type (every solid one when there is none), as the queries
// promise it.
rt::Instance* walked(rt::World& w, const rt::TypeInfo* type, const rt::Instance* notMe,
                     const std::function<bool(const rt::Mask&)>& meets) {
  for (rt::Instance* i : type ? w.listOf(*type) : w.instances())
    if (i->alive() && i != notMe && (type || i->solid) && meets(rt::maskOf(*i))) return i;
  return nullptr;
}

// One query asked with random parameters: its answer from the world, and what the walk says it must be.
struct Asked {
  std::string what;
  rt::Instance* answer;
  std::function<rt::Instance*(rt::World&)> walk;
};

std::vector<Asked> askRandomQueries(rt::World& w, rt::Instance& asker, int count) {
  rt::Random& r = w.random();
  const rt::TypeInfo& piece = TestPiece::typeInfo();
  std::vector<Asked> asked;
  for (int k = 0; k < count; ++k) {
    const double x = r.realRange(-50, 1050), y = r.realRange(-50, 1050);
    const double x2 = x + r.realRange(-300, 300), y2 = y + r.realRange(-300, 300);
    const double radius = r.real(60);
    const rt::Shape shape = r.chance(2) ? rt::Shape::Exact : rt::Shape::Bounds;
    const auto shaped = [shape](const rt::Mask& m) { return shape == rt::Shape::Bounds ? rt::boundsOf(m) : m; };
    switch (k % 6) {
      case 0:
        asked.push_back({"atPoint", rt::atPoint<TestPiece>(x, y), [=, &piece](rt::World& in) {
                           return walked(in, &piece, nullptr,
                                         [&](const rt::Mask& m) { return rt::containsPoint(m, x, y); });
                         }});
        break;
      case 1:
        asked.push_back({"inCircle", rt::inCircle<TestPiece>(x, y, radius, shape), [=, &piece](rt::World& in) {
                           return walked(in, &piece, nullptr,
                                         [&](const rt::Mask& m) { return rt::meetsCircle(shaped(m), x, y, radius); });
                         }});
        break;
      case 2:
        asked.push_back({"inRectangle", rt::inRectangle<TestPiece>(x, y, x + radius, y - radius, shape),
                         [=, &piece](rt::World& in) {
                           const rt::Mask box = rt::boxMask(x, y, x + radius, y - radius);
                           return walked(in, &piece, nullptr,
                                         [&](const rt::Mask& m) { return rt::overlaps(shaped(m), box); });
                         }});
        break;
      case 3:
        asked.push_back({"onLine", rt::onLine<TestPiece>(x, y, x2, y2), [=, &piece](rt::World& in) {
                           return walked(in, &piece, nullptr,
                                         [&](const rt::Mask& m) { return rt::meetsLine(m, x, y, x2, y2); });
                         }});
        break;
      case 4:
        asked.push_back({"meetingAt", rt::meetingAt<TestPiece>(asker, x, y), [=, &asker, &piece](rt::World& in) {
                           const rt::Mask mine = rt::maskAt(asker, x, y);
                           return walked(in, &piece, &asker, [&](const rt::Mask& m) { return rt::overlaps(mine, m); });
                         }});
        break;
      default: {
        // placeFree answers a yes or no: the walk's first solid in the way stands for the no.
        rt::Instance* blocked = rt::placeFree(asker, x, y) ? nullptr : &asker;
        asked.push_back({"placeFree", blocked, [=, &asker](rt::World& in) -> rt::Instance* {
                           const rt::Mask mine = rt::maskAt(asker, x, y);
                           return walked(in, nullptr, &asker, [&](const rt::Mask& m) { return rt::overlaps(mine, m); })
                                      ? &asker
                                      : nullptr;
                         }});
      }
    }
  }
  return asked;
}

std::vector<std::string>& mismatches() {
  static std::vector<std::string> m;
  return m;
}

// Every answer against the walk, once every query of the batch is asked (the walk reads whole lists, which
// would otherwise show the grid every instance anew).
void check(rt::World& w, const std::vector<Asked>& asked, const std::string& where) {
  for (const Asked& a : asked) {
    rt::Instance* expected = a.walk(w);
    if (a.answer != expected)
      mismatches().push_back(where + " " + a.what + ": got " + (a.answer ? std::to_string(a.answer->id()) : "none") +
                             ", the walk finds " + (expected ? std::to_string(expected->id()) : "none"));
  }
}

// Reshapes an instance at random: moves it (sometimes far), turns it, scales it, changes its sprite.
void reshape(rt::Random& r, rt::Instance& i) {
  switch (r.whole(0, 5)) {
    case 0:
      i.x = r.realRange(0, 1000);
      i.y = r.realRange(0, 1000);
      break;
    case 1:
      i.x += r.realRange(-20, 20);
      i.y += r.realRange(-20, 20);
      break;
    case 5:  // creeping, as a drifting cloud does
      i.x += r.realRange(-3, 3);
      i.y += r.realRange(-3, 3);
      break;
    case 2:
      i.angle = r.chance(3) ? 0 : r.real(360);
      break;
    case 3:
      i.xScale = r.choose({1.0, -1.0, 0.5, 3.0, 12.0, 300.0});  // 300: over many cells
      i.yScale = r.choose({1.0, 2.0, -0.5});
      break;
    default:
      i.sprite = r.chance(2) ? bar() : testing_support::squareSprite("test_grid_square16", 16);
  }
}

// Reshapes instances it is given in each of its handlers, makes, destroys and changes the type of some, and
// asks queries in between.
class TestJuggler : public rt::Instance {
  RT_OBJECT(TestJuggler, rt::Instance)
 public:
  std::vector<rt::Handle> pieces;
  TestJuggler() { sprite = testing_support::squareSprite("test_grid_square16", 16); }

  void juggle(const std::string& where) {
    rt::World& w = rt::world();
    rt::Random& r = w.random();
    for (int k = 0; k < 6; ++k)
      if (rt::Instance* p = w.get(pieces[static_cast<size_t>(r.whole(0, static_cast<int>(pieces.size()) - 1))]))
        reshape(r, *p);
    if (r.chance(3)) reshape(r, *rt::create<TestPebble>(r.real(1000), r.real(1000)));
    if (r.chance(4))
      if (TestPiece* p = rt::nearest<TestPiece>(r.real(1000), r.real(1000))) p->destroy();
    if (r.chance(4))
      if (TestPiece* p = rt::nearest<TestPiece>(r.real(1000), r.real(1000))) reshape(r, *rt::changeType<TestCloud>(*p));
    if (r.chance(4))
      if (TestCloud* c = rt::first<TestCloud>()) reshape(r, *rt::changeType<TestPebble>(*c));
    reshape(r, *this);
    check(w, askRandomQueries(w, *this, 40), where);
  }
  void onBeginFrame() override { juggle("onBeginFrame"); }
  void onFrame() override {
    // Moves some through the list it walks, then juggles and asks.
    rt::Random& r = rt::world().random();
    rt::each<TestPebble>([&](TestPebble& p) {
      if (r.chance(5)) reshape(r, p);
    });
    juggle("onFrame");
  }
  void onEndFrame() override { juggle("onEndFrame"); }
  void onDraw() override { juggle("onDraw"); }
};
RT_REGISTER(TestJuggler)

class Grid : public CoreFixture {};

TEST_F(Grid, QueriesAnswerAsAWalkOverEveryInstanceWhileHandlersMoveThem) {
  rt::World& w = start();
  mismatches().clear();
  rt::Random& r = w.random();
  auto* juggler = rt::create<TestJuggler>(500, 500);
  for (int k = 0; k < 300; ++k) {
    rt::Instance* p = r.chance(4) ? static_cast<rt::Instance*>(rt::create<TestPebble>(r.real(1000), r.real(1000)))
                                  : rt::create<TestPiece>(r.real(1000), r.real(1000));
    p->solid = r.chance(2);
    p->speed = r.chance(3) ? r.real(40) : 0;  // the motion phase moves these, often into other cells
    p->direction = r.real(360);
    if (r.chance(3)) reshape(r, *p);
    juggler->pieces.push_back(p->handle());
  }
  rt::create<TestCloud>(500, 500)->xScale = 3;
  for (int frame = 0; frame < 40; ++frame) {
    step();
    // Between frames the test itself moves instances it kept, and asks from outside the frame.
    for (rt::Instance* i : w.instances())
      if (i->alive() && r.chance(20)) reshape(r, *i);
    check(w, askRandomQueries(w, *juggler, 40), "between frames");
  }
  EXPECT_TRUE(mismatches().empty()) << mismatches().size() << " answers differ, the first: " << mismatches().front();
}

TEST_F(Grid, BoxesOverManyCellsAndFarAwayAreFound) {
  start();
  for (int k = 0; k < 20; ++k) rt::create<TestPiece>(-1000 - 40 * k, 1000);  // enough of them to ask the grid
  // A wall of 100 cells' width, one far beyond the grid's last cell, one turned so its box is wide but its
  // corners empty.
  auto* wide = rt::create<TestPiece>(0, 0);
  wide->xScale = 400;  // 6400 px wide
  auto* far = rt::create<TestPiece>(3e15, -3e15);
  auto* farther = rt::create<TestPiece>(5e15, -3e15);
  auto* turned = rt::create<TestPiece>(300, 300);
  turned->xScale = 20;
  turned->angle = 45;
  EXPECT_EQ(rt::atPoint<TestPiece>(3100, 0), wide);
  EXPECT_EQ(rt::atPoint<TestPiece>(3e15, -3e15), far);
  EXPECT_EQ(rt::atPoint<TestPiece>(5e15, -3e15), farther);
  EXPECT_EQ(rt::atPoint<TestPiece>(4e15, -3e15), nullptr);
  EXPECT_EQ(rt::atPoint<TestPiece>(300 + 100, 300 - 100), turned);   // along its length, up and to the right
  EXPECT_EQ(rt::atPoint<TestPiece>(300 + 100, 300 + 100), nullptr);  // a corner of its bounding box
}

// Bumps into pieces and, every frame, asks every query and movement helper about where it stands.
class TestBumper : public rt::Instance {
  RT_OBJECT(TestBumper, rt::Instance)
 public:
  double bumps = 0;
  static void describe(rt::TypeBuilder<TestBumper>& t) { t.collision(&TestBumper::bump); }
  TestBumper() { sprite = testing_support::squareSprite("test_grid_square16", 16); }
  void bump(TestPiece&) { bumps += 1; }
  void onFrame() override {
    rt::World& w = rt::world();
    std::vector<Asked> asked;
    const double px = x, py = y;
    asked.push_back({"atPoint", rt::atPoint<TestPiece>(px, py), [=](rt::World& in) {
                       return walked(in, &TestPiece::typeInfo(), nullptr,
                                     [&](const rt::Mask& m) { return rt::containsPoint(m, px, py); });
                     }});
    asked.push_back({"inCircle", rt::inCircle<TestPiece>(px, py, 30), [=](rt::World& in) {
                       return walked(in, &TestPiece::typeInfo(), nullptr,
                                     [&](const rt::Mask& m) { return rt::meetsCircle(m, px, py, 30); });
                     }});
    asked.push_back({"onLine", rt::onLine<TestPiece>(0, 0, px, py), [=](rt::World& in) {
                       return walked(in, &TestPiece::typeInfo(), nullptr,
                                     [&](const rt::Mask& m) { return rt::meetsLine(m, 0, 0, px, py); });
                     }});
    asked.push_back({"meetingAt", rt::meetingAt<TestPiece>(*this, px, py), [=, this](rt::World& in) {
                       const rt::Mask mine = rt::maskAt(*this, px, py);
                       return walked(in, &TestPiece::typeInfo(), this,
                                     [&](const rt::Mask& m) { return rt::overlaps(mine, m); });
                     }});
    asked.push_back({"near the corner", rt::inRectangle<TestPiece>(-10, -10, 10, 10), [](rt::World& in) {
                       const rt::Mask box = rt::boxMask(-10, -10, 10, 10);
                       return walked(in, &TestPiece::typeInfo(), nullptr,
                                     [&](const rt::Mask& m) { return rt::overlaps(m, box); });
                     }});
    check(w, asked, "far");
    rt::placeFree(*this, x, y);
    w.stepToward(*this, 0, 0, 4);
    w.moveOutsideSolid(*this, 45, 1e6);
    w.bounceOffSolids(*this);
  }
};
RT_REGISTER(TestBumper)

TEST_F(Grid, AnyPositionRunsFramesWithCollisionsAndQueries) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const double far : {3e11, -3e11, 1e308, -1e308, inf, -inf, nan}) {
    for (const bool alongX : {true, false}) {
      world_.reset();
      start();
      mismatches().clear();
      // Solid pieces around the corner of the room, and one solid piece and a bumper far away.
      for (int k = 0; k < 30; ++k) rt::create<TestPiece>(20.0 * k, 10.0 * (k % 3))->solid = true;
      const double fx = alongX ? far : 100, fy = alongX ? 100 : far;
      rt::create<TestPiece>(fx, fy)->solid = true;
      auto* bumper = rt::create<TestBumper>(fx, fy);
      bumper->speed = 3;
      for (int frame = 0; frame < 4; ++frame) step();
      const std::string where = std::to_string(far) + (alongX ? " along x" : " along y");
      EXPECT_EQ(world_->frame(), 4u) << where;
      EXPECT_TRUE(mismatches().empty()) << where << ": " << mismatches().front();
      EXPECT_NE(rt::atPoint<TestPiece>(0, 0), nullptr) << where << ": the grid still answers near the corner";
    }
  }
}

// Records the pieces it meets in the collision phase, and at its frame end what a walk over every piece in
// creation order says it must have met.
class TestSniffer : public rt::Instance {
  RT_OBJECT(TestSniffer, rt::Instance)
 public:
  std::vector<rt::Instance*> met;
  static void describe(rt::TypeBuilder<TestSniffer>& t) { t.collision(&TestSniffer::sniff); }
  TestSniffer() { sprite = bar(); }
  void sniff(TestPiece& p) { met.push_back(&p); }
  void onEndFrame() override {
    std::vector<rt::Instance*> walk;
    for (rt::Instance* p : rt::world().listOf(TestPiece::typeInfo()))
      if (p->alive() && rt::overlaps(rt::maskOf(*this), rt::maskOf(*p))) walk.push_back(p);
    if (met != walk) mismatches().push_back("frame " + std::to_string(rt::world().frame()));
    met.clear();
  }
};
RT_REGISTER(TestSniffer)

// With few partners about (met through their type's list) and with many (through the grid), creeping and
// jumping between frames.
TEST_F(Grid, TheCollisionPhaseMeetsThePartnersAWalkWouldInCreationOrder) {
  for (const int pieces : {6, 400}) {
    world_.reset();
    rt::World& w = start();
    mismatches().clear();
    rt::Random& r = w.random();
    std::vector<rt::Instance*> sniffers;
    for (int k = 0; k < 20; ++k) {
      rt::Instance* s = rt::create<TestSniffer>(r.realRange(0, 300), r.realRange(0, 300));
      s->speed = r.real(2);
      s->direction = r.real(360);
      sniffers.push_back(s);
    }
    for (int k = 0; k < pieces; ++k) {
      rt::Instance* p = r.chance(3) ? static_cast<rt::Instance*>(rt::create<TestPebble>(r.real(300), r.real(300)))
                                    : rt::create<TestPiece>(r.real(300), r.real(300));
      p->speed = r.chance(2) ? r.real(3) : 0;
      p->direction = r.real(360);
    }
    for (int frame = 0; frame < 60; ++frame) {
      step();
      for (rt::Instance* i : w.instances())
        if (i->alive() && r.chance(10)) reshape(r, *i);
    }
    EXPECT_TRUE(mismatches().empty()) << pieces << " pieces: " << mismatches().size()
                                      << " frames differ, the first: " << mismatches().front();
  }
}

}  // namespace
