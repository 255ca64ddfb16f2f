// The play screen as the software renderer paints it, in rooms laid out as the desert climb: the rest notice
// over the sand, and the soup halls' darkness, which the lighter in the left hand keeps off. Each shot is
// kept as shots/<name>.png in the build folder for review.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "player/hud/CantRest.h"
#include "runtime/assets/Image.h"
#include "tests/player/ScreenFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

constexpr int kSoupHallsRoom = 10;

class PlayScreenShots : public testing_support::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    addClimbLayout(kSoupHallsRoom, "r_TestRoom");
  }
  Zudoz& open(int room, const std::string& stats = "") {
    return enter("[STATS]\nused=1\nplayThrough=1\ncurHearts=3\nzippo=1\n" + stats +
                     "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\n",
                 room);
  }
  // The mean brightness (0 to 765) of a box of the screen.
  static double brightness(const rt::Image& image, int x1, int y1, int x2, int y2) {
    double sum = 0;
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x, ++n) {
        const std::uint32_t p = image.at(x, y);
        sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
      }
    return sum / n;
  }
};

// Twenty frames after the press the notice has risen 20 px from the centre: white letters there, none below.
TEST_F(PlayScreenShots, TheRestNoticeRisesWhiteOverTheSand) {
  Zudoz& z = open(kClimbRoom);
  step();
  rt::create<DangerZone>(z.x, z.y);
  keyDown({rt::Key::Backspace});
  steps(19);
  ASSERT_EQ(rt::count<CantRest>(), 1);
  const rt::Image image = shot("rest-notice");
  auto whiteIn = [&](int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = 320; x < 480; ++x) {
        const std::uint32_t p = image.at(x, y);
        n += (p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) > 240 && (p & 0xFF) > 240;
      }
    return n;
  };
  EXPECT_GT(whiteIn(215, 260), 150) << "the two lines of the notice, from 20 px above the centre";
  EXPECT_LT(whiteIn(265, 310), 20) << "nothing of it below";
}

// In the halls the view is dimmed all over and dark away from him; the lighter in his left hand keeps the
// darkness off, and only the double light shows.
TEST_F(PlayScreenShots, TheSoupHallsAreDarkUnlessTheLighterIsInHand) {
  open(kClimbRoom);
  steps(3);
  const rt::Image open = shot("halls-open-sand");
  this->open(kSoupHallsRoom);
  steps(3);
  const rt::Image dark = shot("halls-dark");
  this->open(kSoupHallsRoom, "equipOne=zippo\n");
  steps(3);
  const rt::Image lit = shot("halls-lighter");
  // A corner of the room, far from him, and the sand just beside him.
  const double openCorner = brightness(open, 200, 120, 300, 200), darkCorner = brightness(dark, 200, 120, 300, 200);
  const double litCorner = brightness(lit, 200, 120, 300, 200);
  const double darkNear = brightness(dark, 420, 240, 460, 280);
  EXPECT_LT(darkCorner, openCorner * 0.7) << "the dark of the halls";
  EXPECT_GT(darkNear, darkCorner * 1.3) << "a hole of light round him";
  EXPECT_GT(litCorner, openCorner * 0.9) << "the lighter keeps the dark off";
}

}  // namespace
