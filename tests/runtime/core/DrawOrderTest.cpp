// The draw order kept from frame to frame: whatever changes depth, visibility or type, is made or destroyed,
// between frames or by a handler within one, or comes along into another room, every frame draws exactly in
// the order a full sort gives: higher depth first, equal depths in creation order, a depth that is not a number
// as 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

namespace {

std::vector<std::uint64_t>& drawn() {
  static std::vector<std::uint64_t> d;
  return d;
}

class TestLayer : public rt::Instance {
  RT_OBJECT(TestLayer, rt::Instance)
 public:
  void onDraw() override { drawn().push_back(id()); }
};
RT_REGISTER(TestLayer)

// What a full sort of the instances to be drawn gives, in creation order first, then by depth.
std::vector<std::uint64_t> fullSort() {
  std::vector<const rt::Instance*> list;
  for (const rt::Instance* i : rt::world().instances())
    if (i->alive() && i->visible && i->is<TestLayer>()) list.push_back(i);
  const auto depthOf = [](const rt::Instance* i) { return std::isnan(i->depth) ? 0.0 : i->depth; };
  std::stable_sort(list.begin(), list.end(),
                   [&](const rt::Instance* a, const rt::Instance* b) { return depthOf(a) > depthOf(b); });
  std::vector<std::uint64_t> ids;
  for (const rt::Instance* i : list) ids.push_back(i->id());
  return ids;
}
std::vector<std::uint64_t>& expected() {
  static std::vector<std::uint64_t> e;
  return e;
}

std::mt19937& dice() {
  static std::mt19937 d;
  return d;
}
int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice()); }

// Few values, so that equal depths are common, and the odd ones: both zeros, infinities, not a number.
double someDepth() {
  constexpr double kDepths[] = {-3,
                                0,
                                -0.0,
                                2.5,
                                7,
                                100,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  return kDepths[roll(static_cast<int>(std::size(kDepths)))];
}

class TestOtherLayer : public TestLayer {  // what a layer's type changes into, and back
  RT_OBJECT(TestOtherLayer, TestLayer)
};
RT_REGISTER(TestOtherLayer)

// Within the frame, the last handler before the draw phase: moves some layers to other depths, makes and
// destroys some, then notes the order a full sort gives them.
class TestShuffler : public rt::Instance {
  RT_OBJECT(TestShuffler, rt::Instance)
 public:
  TestShuffler() { visible = false; }
  void onEndFrame() override {
    rt::each<TestLayer>([](TestLayer& l) {
      if (roll(20) == 0) l.depth = someDepth();
      if (roll(60) == 0) l.destroy();
    });
    for (int k = roll(3); k > 0; --k) rt::create<TestLayer>(0, 0)->depth = someDepth();
    expected() = fullSort();
  }
};
RT_REGISTER(TestShuffler)

class DrawOrder : public testing_support::CoreFixture {
 protected:
  // Between frames, from outside: depths, visibility, type changes, new and destroyed layers.
  void shake() {
    std::vector<rt::Instance*> layers;
    rt::each<TestLayer>([&](TestLayer& l) { layers.push_back(&l); });
    for (rt::Instance* l : layers) {
      switch (roll(40)) {
        case 0:
          l->depth = someDepth();
          break;
        case 1:
          l->visible = !l->visible;
          break;
        case 2:
          l->destroy();
          break;
        case 3:
          if (l->is<TestOtherLayer>())
            rt::changeType<TestLayer>(*l);
          else
            rt::changeType<TestOtherLayer>(*l);
          break;
        case 4:
          l->persistent = !l->persistent;
          break;
        default:
          break;
      }
    }
    for (int k = roll(4); k > 0; --k) rt::create<TestLayer>(0, 0)->depth = someDepth();
  }
};

TEST_F(DrawOrder, EveryFrameDrawsInTheOrderOfAFullSort) {
  dice().seed(20240611);
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Layers", {}, [] { rt::create<TestShuffler>(0, 0); }});
  rooms.add(rt::RoomDef{1, "r_MoreLayers", {}, [] { rt::create<TestShuffler>(0, 0); }});
  start(std::move(rooms));
  for (int k = 0; k < 150; ++k) rt::create<TestLayer>(0, 0)->depth = someDepth();

  int compared = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    if (frame % 50 == 0) world_->gotoRoom(frame / 50 % 2);  // the persistent layers come along
    if (frame % 3 == 0) shake();
    drawn().clear();
    expected().clear();
    step();
    ASSERT_EQ(drawn(), expected()) << "frame " << frame;
    compared += expected().empty() ? 0 : 1;
    // Keep the room busy: fewer than 50 layers get new ones.
    if (rt::count<TestLayer>() < 50)
      for (int k = 0; k < 100; ++k) rt::create<TestLayer>(0, 0)->depth = someDepth();
  }
  EXPECT_GT(compared, 300) << "most frames drew layers";
}

}  // namespace
