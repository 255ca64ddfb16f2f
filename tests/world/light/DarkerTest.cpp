// The dimmer: its shade taken off the whole view, wherever the view stands.
#include <gtest/gtest.h>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"
#include "world/light/Darker.h"

namespace {

using testing_support::kNewSlot;

class Dimmer : public testing_support::PlayerFixture {};

TEST_F(Dimmer, TakesItsShadeOffTheWholeViewWhereverTheViewStands) {
  rt::RecordingVideo video;
  video_ = &video;
  Zudoz& z = enter(kNewSlot);
  rt::create<Darker>(z.x + 2000, z.y + 2000);  // far off: it covers the view all the same
  // Two places of the view: a shade drawn at a fixed place in the room could not land on screen x
  // 400 in both.
  for (const double x : {0.0, 1234.0}) {
    // With nothing to follow, the view keeps the x set next instead of going after Zudoz.
    world_->view().follow = {};
    world_->view().x = x;
    video.clear();
    step();
    int shades = 0;
    for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>()) {
      if (d.sprite != rt::sprite("spr_Darken")) continue;
      ++shades;
      EXPECT_EQ(d.frame, 0);
      EXPECT_EQ(d.x, 400) << "the view's middle, on the screen";
      EXPECT_EQ(d.y, 240);
      EXPECT_EQ(d.xScale, 50);
      EXPECT_EQ(d.yScale, 50);
      EXPECT_EQ(d.angle, 0);
      EXPECT_EQ(d.tint, rt::kWhite);
      EXPECT_DOUBLE_EQ(d.alpha, 0.21);
      EXPECT_EQ(d.blend, rt::Blend::Subtractive);
      // From the middle the sprite must reach 400 px to each side and 240 up and down. At scale 50
      // that takes at least 8 px of sprite beside its origin and 4.8 above and below.
      EXPECT_GE(d.sprite->xOrigin * d.xScale, 400) << "it covers the view";
      EXPECT_GE(d.sprite->yOrigin * d.yScale, 240);
      EXPECT_GE((d.sprite->width - d.sprite->xOrigin) * d.xScale, 400);
      EXPECT_GE((d.sprite->height - d.sprite->yOrigin) * d.yScale, 240);
    }
    // Without this count the loop would pass with no shade drawn at all.
    EXPECT_EQ(shades, 1);
  }
}

}  // namespace
