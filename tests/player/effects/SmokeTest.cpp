// The smoke a stamina pickup leaves: clouds in its maker's colour that rise, swell and fade, on the floor under
// everything standing there, and then the effect ends.
#include <gtest/gtest.h>

#include <vector>

#include "player/effects/Smoke.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/support/CoreFixture.h"

namespace {

using testing_support::CoreFixture;

class SmokeTest : public CoreFixture {
 protected:
  std::vector<rt::SpriteDraw> clouds() const {
    std::vector<rt::SpriteDraw> found;
    for (const rt::SpriteDraw& d : video_.draws<rt::SpriteDraw>())
      if (d.sprite && d.sprite->name == "spr_Smoke") found.push_back(d);
    return found;
  }
  rt::RecordingVideo video_;
};

TEST_F(SmokeTest, RisesSwellingAndFadingInItsMakersColourUntilItEnds) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Test", {}, {}});
  start(std::move(rooms), &video_);
  constexpr rt::Color kGreen = rt::Color::rgb(0x80FF80);
  rt::create<Smoke>(400, 300)->tint = kGreen;
  step();
  std::vector<rt::SpriteDraw> first = clouds();
  ASSERT_FALSE(first.empty());
  int frames = 1;
  while (rt::count<Smoke>() > 0) {
    video_.clear();
    step();
    ++frames;
    const std::vector<rt::SpriteDraw> now = clouds();
    if (now.empty()) break;
    for (const rt::SpriteDraw& d : now) EXPECT_EQ(d.tint, kGreen);
    // The first cloud, while it lasts, is the first drawn: it has risen, grown and faded since.
    if (!first.empty() && frames < 20) {
      EXPECT_LT(now[0].y, first[0].y);
      EXPECT_GT(now[0].xScale, first[0].xScale);
      EXPECT_LT(now[0].alpha, first[0].alpha);
    }
  }
  EXPECT_EQ(rt::count<Smoke>(), 0);
  EXPECT_LT(frames, 40) << "a short puff";
}

}  // namespace
