// The death screen: made where Zudoz dies, in the first dead frame only; the black cover over the view and
// the picture in the player's language, fading in by 1/48 a frame to its brightest in frame 47, out by 0.075
// from frame 48, invisible from frame 61; gone with the room change of the death sequence, or after 141 frames.
#include <gtest/gtest.h>

#include <vector>

#include "player/hud/DeadScreen.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

class TheDeathScreen : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    video_ = &video;
  }
  // A screen of its own in the field, with a frame of play behind it.
  DeadScreen& screen(double language = 0) {
    enter(testing_support::kNewSlot);
    master().language = language;
    step();
    return *rt::create<DeadScreen>(400, 300);
  }
  rt::RecordingVideo video;
};

TEST_F(TheDeathScreen, ThePictureFadesInThenOutWhileTheCoverStays) {
  DeadScreen& s = screen();
  std::vector<double> alpha;
  for (int frame = 1; frame <= 70; ++frame) {
    step();
    alpha.push_back(s.alpha);
  }
  for (int frame = 1; frame <= 47; ++frame) EXPECT_NEAR(alpha[frame - 1], frame / 48.0, 1e-9) << frame;
  EXPECT_NEAR(alpha[46], 0.979, 1e-3) << "the brightest, in frame 47";
  EXPECT_NEAR(alpha[47], 0.925, 1e-9) << "frame 48 reaches 1 and at once falls";
  EXPECT_NEAR(alpha[59], 0.025, 1e-9);
  EXPECT_NEAR(alpha[60], -0.05, 1e-9) << "frame 61: invisible from now on";
  EXPECT_EQ(alpha[69], alpha[60]);
  EXPECT_EQ(s.myStep, 1);
}

TEST_F(TheDeathScreen, EndsByItselfAfterItsHundredAndFortyFirstFrame) {
  DeadScreen& s = screen();
  const rt::Handle h = s.handle();
  for (int frame = 1; frame <= 140; ++frame) step();
  ASSERT_NE(world_->get(h), nullptr);
  step();
  EXPECT_EQ(world_->get(h), nullptr);
}

TEST_F(TheDeathScreen, CoversTheViewAndShowsThePictureInTheLanguage) {
  for (double language : {0.0, 1.0}) {
    SCOPED_TRACE(language);
    screen(language);
    for (int frame = 1; frame <= 10; ++frame) step();
    video.clear();
    step();
    std::vector<rt::SpriteDraw> cover, picture;
    for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>()) {
      if (d.sprite == rt::sprite("spr_DieBlacker")) cover.push_back(d);
      if (d.sprite == rt::sprite("spr_YouDie")) picture.push_back(d);
    }
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_EQ(cover[0].frame, 0);
    EXPECT_EQ(cover[0].x, -3);
    EXPECT_EQ(cover[0].y, -3);
    EXPECT_EQ(cover[0].xScale, 11);
    EXPECT_EQ(cover[0].yScale, 11);
    EXPECT_EQ(cover[0].alpha, 1);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].frame, static_cast<int>(language));
    EXPECT_EQ(picture[0].x, 400);
    EXPECT_EQ(picture[0].y, 240);
    EXPECT_NEAR(picture[0].alpha, 11 / 48.0, 1e-9);
  }
}

// Drawn over the whole room, the cover hides everything but the HUD.
TEST_F(TheDeathScreen, ComesAfterEveryOtherDrawOfTheRoom) {
  screen();
  video.clear();
  step();
  const std::vector<rt::VideoCall>& calls = video.calls();
  size_t cover = calls.size();
  for (size_t n = 0; n < calls.size(); ++n)
    if (const auto* d = std::get_if<rt::SpriteDraw>(&calls[n].draw); d && d->sprite == rt::sprite("spr_DieBlacker"))
      cover = n;
  ASSERT_LT(cover, calls.size());
  bool zudozAfter = false;
  for (size_t n = cover; n < calls.size(); ++n)
    if (const auto* d = std::get_if<rt::SpriteDraw>(&calls[n].draw); d && d->sprite == rt::sprite("spr_ZudozMoved"))
      zudozAfter = true;
  EXPECT_FALSE(zudozAfter);
}

// His first dead frame makes one screen where he lies; it stays the only one, and the room change of the
// death sequence ends it.
TEST_F(TheDeathScreen, HisDeathMakesOneWhereHeLies) {
  Zudoz& z = enter(testing_support::kNewSlot);
  step();
  z.curHearts = 0;
  step();
  ASSERT_EQ(z.dead, 1);
  ASSERT_EQ(rt::count<DeadScreen>(), 1);
  EXPECT_EQ(rt::first<DeadScreen>()->x, z.x);
  EXPECT_EQ(rt::first<DeadScreen>()->y, z.y);
  for (int frame = 0; frame < 90; ++frame) step();
  EXPECT_EQ(rt::count<DeadScreen>(), 1);
  for (int frame = 0; frame < 20; ++frame) step();
  EXPECT_EQ(world_->roomIndex(), kFireRoom);
  EXPECT_EQ(rt::count<DeadScreen>(), 0);
}

}  // namespace
