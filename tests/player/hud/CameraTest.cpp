// The screen cell tracker: a request from a player beyond the cell's edge starts a slide of one cell, 15 px a
// frame, cut short exactly on the next cell; the vertical axis first, and none while one runs. Through Zudoz,
// who asks at every end of frame, a far re-entry point takes slide after slide until his cell is reached.
#include <gtest/gtest.h>

#include <vector>

#include "player/hud/Camera.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/CoreFixture.h"

namespace {

using testing_support::CoreFixture;
using testing_support::PlayerFixture;

class CameraCell : public CoreFixture {
 protected:
  Camera& camera() {
    start();
    return *rt::create<Camera>(0, 0);
  }
  // The onFrame steps until the slide is over (at most `limit`).
  static int slideFrames(Camera& c, int limit = 100) {
    int frames = 0;
    while (c.move != 0 && frames < limit) {
      c.onFrame();
      ++frames;
    }
    return frames;
  }
};

struct SlideCase {
  const char* name;
  double playerX, playerY;
  double move;
  int frames;  // 0: no slide
  double endX, endY;
  friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }
};

class CameraSlides : public CameraCell, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(CameraSlides, OneCellAtFifteenPixelsAFrameCutOnTheNextCell) {
  const SlideCase& c = GetParam();
  Camera& cam = camera();
  cam.requestSlide(c.playerX, c.playerY);
  EXPECT_EQ(cam.move, c.move);
  EXPECT_EQ(slideFrames(cam), c.frames);
  EXPECT_EQ(cam.x, c.endX);
  EXPECT_EQ(cam.y, c.endY);
  EXPECT_EQ(cam.move, 0);
}

// An 800 px slide takes 54 steps (the 54th would reach 810), a 480 px slide exactly 32. A player exactly on
// the cell's edge is still inside it.
INSTANTIATE_TEST_SUITE_P(
    Requests, CameraSlides,
    ::testing::Values(SlideCase{"Right", 401, 0, 1, 54, 800, 0}, SlideCase{"Left", -401, 0, 3, 54, -800, 0},
                      SlideCase{"Down", 0, 241, 4, 32, 0, 480}, SlideCase{"Up", 0, -241, 2, 32, 0, -480},
                      SlideCase{"OnTheRightEdge", 400, 0, 0, 0, 0, 0}, SlideCase{"OnTheLeftEdge", -400, 0, 0, 0, 0, 0},
                      SlideCase{"OnTheBottomEdge", 0, 240, 0, 0, 0, 0}, SlideCase{"OnTheTopEdge", 0, -240, 0, 0, 0, 0},
                      SlideCase{"DownBeforeRight", 900, 300, 4, 32, 0, 480}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CameraCell, TheVerticalRequestOverwritesTheMoveButKeepsTheHorizontalAim) {
  Camera& cam = camera();
  cam.requestSlide(500, -300);
  EXPECT_EQ(cam.move, 2);
  EXPECT_EQ(cam.myAimX, 800);
  EXPECT_EQ(cam.myAimY, -480);
}

TEST_F(CameraCell, NoRequestIsTakenWhileASlideRuns) {
  Camera& cam = camera();
  cam.requestSlide(401, 0);
  cam.onFrame();
  cam.requestSlide(0, 900);
  EXPECT_EQ(cam.move, 1);
  EXPECT_EQ(cam.myAimY, 0);
  EXPECT_EQ(slideFrames(cam), 53);
  EXPECT_EQ(cam.x, 800);
}

// Enemies and gel puddles ask whether they overlap the camera: its box is the whole cell.
TEST_F(CameraCell, ItsBoxIsTheCellItTracks) {
  camera();
  EXPECT_NE(rt::atPoint<Camera>(-399.5, -239.5), nullptr);
  EXPECT_NE(rt::atPoint<Camera>(399.5, 239.5), nullptr);
  EXPECT_EQ(rt::atPoint<Camera>(400.5, 0), nullptr);
  EXPECT_EQ(rt::atPoint<Camera>(0, -240.5), nullptr);
}

TEST_F(CameraCell, TheViewFollowsItUntilAFollowCameraComes) {
  rt::World& w = start();
  Camera* cam = rt::create<Camera>(400, 240);
  EXPECT_EQ(w.view().x, 0);
  EXPECT_EQ(w.view().y, 0);
  cam->requestSlide(0, 481);
  step();
  EXPECT_EQ(w.view().y, 15) << "the view is where the camera went";
}

// Zudoz asks at every end of frame: from (860, 820) a camera at (0, 0) slides down twice, and only then right,
// each slide starting in the frame after the last one arrived.
class CameraAndZudoz : public PlayerFixture {
 protected:
  static constexpr int kCellRoom = 6;
  void SetUp() override {
    PlayerFixture::SetUp();
    rt::RoomLayout layout;
    layout.instances.push_back(rt::PlacedInstance{"Camera", 0, 0, {}, "test"});
    rooms_.add(rt::RoomDef{kCellRoom, "r_TestCells", layout, rooms::desertClimb});
  }
};

TEST_F(CameraAndZudoz, AFarPlayerTakesSlideAfterSlideVerticalFirst) {
  enter("[STATS]\nused=1\n[LOC]\nmySoulx=860\nmySouly=820\n", kCellRoom);
  const Camera* cam = rt::first<Camera>();
  ASSERT_NE(cam, nullptr);
  struct Arrival {
    int frame;
    double x, y;
  };
  std::vector<Arrival> arrivals;
  double lastX = cam->x, lastY = cam->y;
  for (int frame = 1; frame <= 200; ++frame) {
    step();
    const bool onGrid = static_cast<long>(cam->x) % 800 == 0 && static_cast<long>(cam->y) % 480 == 0;
    if (onGrid && (cam->x != lastX || cam->y != lastY)) arrivals.push_back({frame, cam->x, cam->y});
    if (onGrid) lastX = cam->x, lastY = cam->y;
  }
  // The first request comes in the first end of frame; each slide moves from the next frame on.
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_EQ(arrivals[0].frame, 1 + 32);
  EXPECT_EQ(arrivals[0].y, 480);
  EXPECT_EQ(arrivals[1].frame, 1 + 32 + 32);
  EXPECT_EQ(arrivals[1].y, 960);
  EXPECT_EQ(arrivals[2].frame, 1 + 32 + 32 + 54);
  EXPECT_EQ(arrivals[2].x, 800);
  EXPECT_EQ(arrivals[2].y, 960);
  EXPECT_EQ(cam->move, 0) << "he stands inside the cell now";
}

TEST_F(CameraAndZudoz, ADeadPlayerAsksForNoSlide) {
  Zudoz& z = enter("[STATS]\nused=1\n[LOC]\nmySoulx=860\nmySouly=820\n", kCellRoom);
  z.curHearts = 0;
  z.dead = 1;
  step();
  EXPECT_EQ(rt::first<Camera>()->move, 0);
}

}  // namespace
