// The little hearts of light a room may place: three frames of life a frame, seven while on Zudoz, fading and
// shrinking with it, and drifting toward him now and then.
#include <gtest/gtest.h>

#include "player/checkpoint/BossHeartsFX.h"
#include "player/checkpoint/EnergyDrop.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

class BossHearts : public CheckpointFixture {};

TEST_F(BossHearts, UntouchedOneLivesAThirdOfItsLife) {
  Zudoz& z = enterTheFireRoom();
  BossHeartsFX& h = *rt::create<BossHeartsFX>(z.x + 1500, z.y);
  const rt::Handle handle = h.handle();
  const double life = h.myTime;
  EXPECT_GE(life, 400);
  EXPECT_LE(life, 600);
  EXPECT_EQ(h.tint, player::kSoulCrimson);
  int frames = 0;
  while (world_->get(handle) && frames < 1000) {
    const double before = h.myTime;
    step();
    ++frames;
    if (!world_->get(handle)) break;
    EXPECT_EQ(h.myTime, before - 3);
    EXPECT_NEAR(h.xScale, h.myTime / h.myTimeMax, 1e-12);
    EXPECT_NEAR(h.opacity, h.myTime / h.myTimeMax, 1e-12);
    EXPECT_EQ(h.angle, 270);
  }
  EXPECT_EQ(frames, static_cast<int>(life / 3) + 1) << "ends in the frame its life falls below 0";
}

TEST_F(BossHearts, OnZudozItLosesSevenAFrame) {
  Zudoz& z = enterTheFireRoom();
  BossHeartsFX& h = *rt::create<BossHeartsFX>(z.x, z.y);
  z.speed = 0;
  const double before = h.myTime;
  step();
  EXPECT_EQ(h.myTime, before - 7);
}

}  // namespace
