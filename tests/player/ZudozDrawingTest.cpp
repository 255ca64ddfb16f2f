// How Zudoz draws himself: the facing from his direction, the walk sub-image of that facing by his walk
// counter, the counter advancing while he moves faster than 1 px a frame and wrapping past 3.8, and a walk
// cycle of 31 drawn frames when only the drawing advances it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

class ZudozDrawing : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    video_ = &video;
  }
  // The sub-image his last drawing showed.
  int drawnSubImage() const {
    int shown = -1;
    for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>())
      if (d.sprite == rt::sprite("spr_ZudozMoved")) shown = d.frame;
    return shown;
  }
  rt::RecordingVideo video;
};

struct DrawCase {
  const char* name;
  double direction, faceBefore, step, speed, ispeed;
  double face;
  int subImage;
  double stepAfter;
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

class ZudozDraws : public ZudozDrawing, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ZudozDraws, TheFacingPicksFourSubImagesAndTheCounterOneOfThem) {
  const DrawCase& c = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  z.direction = c.direction;
  z.faceDirection = c.faceBefore;
  z.step = c.step;
  z.speed = c.speed;
  z.ispeed = c.ispeed;
  video.clear();
  z.onDraw();
  EXPECT_EQ(z.faceDirection, c.face);
  EXPECT_EQ(drawnSubImage(), c.subImage);
  EXPECT_DOUBLE_EQ(z.step, c.stepAfter);
}

INSTANTIATE_TEST_SUITE_P(Facings, ZudozDraws,
                         ::testing::Values(DrawCase{"RightStandingStill", 0, 0, 0, 0, 0, 1, 0, 0},
                                           DrawCase{"UpMidStep", 90, 0, 2.5, 3, 0, 2, 6, 2.625},
                                           DrawCase{"LeftLastStepWraps", 180, 0, 3.75, 3, 0, 3, 11, 0},
                                           DrawCase{"DownByTouch", 270, 0, 1, 0, 2, 4, 13, 1.125},
                                           DrawCase{"AlmostAFullTurnFacesRight", 359.5, 3, 0, 0, 0, 1, 0, 0},
                                           DrawCase{"SpeedOneIsStandingStill", 0, 0, 1.5, 1, 1, 1, 1, 1.5},
                                           DrawCase{"NoSectorKeepsTheFacing", 400, 3, 2, 0, 0, 3, 10, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// Walking with no movement key held, only the drawing advances the counter: each sub-image of the facing
// shows for 8 frames, the last for 7.
TEST_F(ZudozDrawing, AWalkByTouchCyclesInThirtyOneFrames) {
  Zudoz& z = enter(testing_support::kNewSlot);
  std::vector<int> shown;
  for (int frame = 0; frame < 62; ++frame) {
    z.speed = 3;
    z.direction = 0;
    video.clear();
    step();
    shown.push_back(drawnSubImage());
  }
  std::map<int, int> frames;
  for (int k = 0; k < 31; ++k) {
    ++frames[shown[k]];
    EXPECT_EQ(shown[k], shown[k + 31]) << k;
  }
  EXPECT_EQ(frames, (std::map<int, int>{{0, 8}, {1, 8}, {2, 8}, {3, 7}}));
}

}  // namespace
